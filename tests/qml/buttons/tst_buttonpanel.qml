import QtQuick 2.15
import QtTest 1.15
import Buttons 1.0
import "qrc:/qml/buttons" as Input
import ".."

ButtonTestCase {
    name: "ButtonPanel"

    readonly property var spokenTexts: ({
        currentActuator: "TextActuator",
        textActuator: {
            write: false,
            speak: true,
            items: [{ string: "one", targetId: 1, active: true }, { string: "two", targetId: 2 }]
        }
    })

    Component { id: spyType; SignalSpy {} }
    Component { id: deviceRowsType; Input.DeviceRows {} }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyType, this, { target: target, signalName: signalName })
    }

    function test_onlyTheFirstPressOfAButtonsLifeIsWithheld() {
        const panel = addButton({ currentActuator: "HotkeyActuator" })
        panel.button.pressCount = 0
        const pressed = spyOn(panel.button.actuator, "pressed"), released = spyOn(panel.button.actuator, "released")
        tap(panel)
        compare([pressed.count, released.count], [0, 0])
        tap(panel)
        compare([pressed.count, released.count], [1, 1])
    }

    function test_theFirstPressIsRememberedWithoutSavingEdits() {
        const button = addButton({ currentActuator: "HotkeyActuator" }).button
        const stored = () => JSON.parse(desktop.readFile("config.json")).buttons.find(
            entry => entry.identifier === button.identifier)
        for (const edited of [true, false]) {
            button.pressCount = 0
            savedEntry(button)
            config.changed = edited
            button.press()
            button.release()
            compare([stored().pressCount, config.changed], [edited ? 0 : 1, edited])
        }
    }

    function test_closingCountsANameThatIsStillBeingTyped() {
        const panel = addButton()
        press(controls(panel.button.displayName, panel).find(item => item.clicked))
        tryVerify(() => {
            window.requestActivate()
            return window.active && window.activeFocusItem.cursorVisible
        }, patience)
        window.activeFocusItem.text = "Chin"
        config.markChanged()
        window.quit()
        const name = panel.button.displayName
        window.savePendingDialog.dismiss()
        compare(name, "Chin")
    }

    function test_aCommandRunsItsTargetOrElsePressesTheFunction_data() {
        return [
            { tag: "an inactive target", number: 2, target: "2", performed: ["two"], textPresses: 0 },
            { tag: "no target", number: 2, target: "", performed: ["one"], textPresses: 1 },
            { tag: "an unknown function", number: 12, target: "2", performed: ["one"], textPresses: 1 },
            { tag: "another function", number: 7, target: "2", performed: [], textPresses: 0 }
        ]
    }

    function test_aCommandRunsItsTargetOrElsePressesTheFunction(data) {
        const panel = addButton(spokenTexts)
        const performed = []
        panel.functions.panelFor(2).perform.connect(item => performed.push(item.string))
        const released = spyOn(panel.button.actuator, "released")

        buttons.executeExternal(panel.button.identifier, data.number, data.target)
        compare(performed, data.performed)
        compare(released.count, data.textPresses)
    }

    function test_theTabIsTheFunction() {
        const panel = addButton()
        compare(panel.getActuatorCommand(), "-f 0")
        press(control("Hotkey", panel))
        compare([panel.button.actuator.identifier, panel.getActuatorCommand()], ["HotkeyActuator", "-f 7"])
        verify(config.changed)
    }

    function test_aButtonIsRenamedAndRemovedInItsTitle() {
        const panel = addButton()
        const identifier = panel.button.identifier
        press(control("Button", panel))
        enter(control("Press to rename this button", panel), "x")
        compare(savedEntry(panel.button).displayName, "x")

        press(control("Remove this button", panel))
        press(control("No", panel))
        verify(!config.changed)
        press(control("Remove this button", panel))
        press(control("Yes", panel))
        tryVerify(() => !buttons.get(identifier) && controls("Remove this button").length === 0, patience)
        verify(config.changed)
    }

    function test_theGeneralSettingsEditTheButton() {
        const panel = addButton()
        press(control("General settings for this button", panel))
        slide(control("Press delay"), 100)
        press(control("No repeats"))
        compare(controls("Repeat delay").length, 0)
        press(control("Listen middle mouse button"))
        press(control("Listen right mouse button"))
        press(control("Listen right mouse button"))
        control("Press sound").activated(5)
        press(control("set"))
        soundFileChoser.close()
        soundFileChoser.returnSignal(systemTasksModule.soundUrl("keyPress.wav"))
        verify(config.changed)
        compare(controls("keyPress.wav").length, 1)

        const entry = savedEntry(panel.button)
        compare([entry.pressDelay, entry.noRepeat, entry.presSoundIndex], [100, true, 5])
        compare(entry.activatingKeys, [{ name: "middle mouse", vkCode: 0x20000 }])
    }

    function test_aButtonCanSayItsName() {
        const panel = addButton({ currentActuator: "TextActuator" })
        tryVerify(() => !sapi.speaking, patience)
        panel.button.displayName = "Red"
        panel.button.presSoundIndex = 4
        tap(panel)
        compare(sapi.text, "Red")
    }

    function test_deviceRowsComeAndGoByName() {
        const rows = createTemporaryObject(deviceRowsType, window.contentItem)
        rows.addController("Pad <b>", "{1}")
        rows.addDevice("gateway", "Searching")
        rows.setDeviceState("gateway", "Found")
        rows.removeDevice("{1}")
        rows.removeDevice("unknown")
        compare([controls("Found", rows).length, controls("Close", rows).length], [1, 0])

        const closeWanted = spyOn(rows, "receiverCloseWanted")
        rows.showReceiverConnected("COM5", "RX09", "Maker", "1", "42")
        compare(controls("Connected: COM5\nRX09, Maker\nRevision: 1, S/N: 42", rows).length, 1)
        control("Close", rows).clicked()
        compare([closeWanted.count, controls("Closing..", rows).length], [1, 1])
    }
}
