import QtQuick 2.15
import QtTest 1.15
import Buttons 1.0
import "qrc:/qml/widgets" as Widgets
import ".."

ButtonTestCase {
    name: "KeyPanel"

    Widgets.KeyField { id: field }
    SignalSpy { id: captured; target: field; signalName: "changed" }

    function test_theFieldNamesAndStoresAKey_data() {
        return [
            { tag: "letter", key: Qt.Key_A, code: 0x1E, expected: ["A", 0x1E, true, 1] },
            { tag: "digit", key: Qt.Key_7, code: 8, expected: ["7", 8, true, 1] },
            { tag: "spelled out", key: Qt.Key_BracketRight, code: 27, expected: ["Right bracket", 27, true, 1] },
            { tag: "name in parts", key: Qt.Key_Dead_Grave, code: 41, expected: ["Grave", 41, true, 1] },
            { tag: "two names", key: Qt.Key_Any, code: 57, expected: ["Space", 57, true, 1] },
            { tag: "media key", key: Qt.Key_MediaPlay, code: 34, expected: ["MediaPlay", 179, false, 1] },
            { tag: "no name", key: 0x0416, code: 39, expected: ["Press a key", 39, true, 1] },
            { tag: "no scan code", key: Qt.Key_A, code: 0, expected: ["Error", 0, true, 0] }
        ]
    }

    function test_theFieldNamesAndStoresAKey(data) {
        captured.clear()
        field.capture(data.key, data.code, Qt.NoModifier)
        compare([field.text, field.scanCode, field.isScanCode, captured.count], data.expected)
    }

    function test_everyKeyThatQtKnowsHasAName() {
        const keys = Object.keys(Qt).filter(each => each.startsWith("Key_") && each !== "Key_unknown")
        const unnamed = keys.filter(each => {
            field.capture(Qt[each], 0x1E, Qt.NoModifier)
            return field.text === "Press a key"
        })
        compare(unnamed, [])
    }

    function test_aRealChordIsStoredWithItsModifiers() {
        const panel = addButton({ keyActuator: { configMode: "Key" } })
        press(control("Alt", panel))
        controls("Press a key", panel)[0].forceActiveFocus()
        tryVerify(() => {
            window.requestActivate()
            desktop.tapKey("ctrl+Delete")
            wait(100)
            return panel.button.actuator.text === "Delete"
        }, patience)
        compare(["Shift", "Control", "Alt"].map(name => control(name, panel).checked), [false, true, false])

        press(control("Shift", panel))
        const key = savedEntry(panel.button).keyActuator
        compare([key.mod, key.isScanCode, key.code & 0xFF], [KeyActuator.Shift | KeyActuator.Ctrl, true, 0x53])
    }

    function test_theFieldDoesNotListenToWhatTheSwitchSends() {
        const key = { configMode: "Key", text: "A", code: 0x1E, isScanCode: true }
        const panel = addButton({ keyActuator: key })
        const keyField = controls("Press a key", panel)[0]
        tryVerify(() => {
            window.requestActivate()
            return window.active
        }, patience)
        keyField.forceActiveFocus()

        tap(panel)
        verify(!keyField.activeFocus)
    }

    function test_aScanningSettingFollowsTheGlobalOneUntilItIsMoved() {
        const panel = addButton()
        const delay = () => panel.functions.panelFor(0).value("stepping.stepping.delay")
        const useGlobal = () =>
            controls("Use global setting", panel).find(box => box.Accessible.description === "Delay")
        press(control("Settings"))
        press(controls("Buttons").find(item => item.shouldExist))
        const globalDelay = control("Delay", control("New empty button").parent)

        slide(globalDelay, 1600)
        compare([delay(), control("Delay", panel).value], [1600, 1600])

        slide(control("Delay", panel), 1700)
        slide(globalDelay, 1500)
        compare([delay(), useGlobal().checked], [1700, false])

        press(useGlobal())
        compare([delay(), control("Delay", panel).value], [1500, 1500])
        press(control("Settings"))
    }

    function test_theKeyboardOpensOnReleaseAndClosesWithItsMode() {
        const panel = addButton()
        panel.button.press()
        verify(!keyboardStepping.window.visible)
        panel.button.release()
        tryVerify(() => keyboardStepping.window.visible, patience)

        panel.functions.panelFor(0).set("configMode", "Key")
        tryVerify(() => !keyboardStepping.window.visible && !keyboardStepping.owner, patience)
        compare(panel.button.flags, 0)
    }
}
