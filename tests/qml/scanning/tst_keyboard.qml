import QtQuick 2.15
import QtTest 1.15
import Buttons 1.0

// The on-screen keyboard on driven time, with what it sends recorded.
TestCase {
    id: test

    property var keyboard
    readonly property var settings: ({ stepping: { delay: 100, firstStepDelay: 0, repeats: 1 } })
    property var panel
    property int layoutId
    property string typed
    property var operations

    name: "Keyboard"

    Component { id: panelComponent; Panel {} }

    QtObject {
        id: keyRecorder

        property int code

        function press() { test.typed += String.fromCharCode(code) }
        function release() {}
    }

    QtObject {
        id: windowRecorder

        property int type
        property int windowType
        property int cursorType

        function press() { test.operations.push([type, type === WindowsActuator.Cursor ? cursorType : windowType]) }
        function release() {}
    }

    function initTestCase() {
        keyboard = keyboardStepping.window
        keyboard.output.keyActuator = keyRecorder
        keyboard.output.windowActuator = windowRecorder
        clock.freeze()
    }

    function init() {
        panel = createTemporaryObject(panelComponent, test)
        layoutId = 1
        typed = ""
        operations = []
    }

    function press(who, repeat) {
        who.keyboard.press(who.pressEvent(repeat), settings, layoutId)
    }

    function release(who, duration) {
        who.keyboard.release(who.releaseEvent(duration))
    }

    function tap() {
        press(panel)
        release(panel)
        clock.pass(10)
        wait(0)
    }

    function scanTo(index) {
        for (let ticks = 0; keyboard.stepping.grid.currentIndex !== index; ++ticks) {
            verify(ticks < 100, "the highlight reaches cell " + index)
            clock.pass(50)
        }
    }

    // Leaves the highlight on the named cell, ready for the press that chooses it.
    function reach(name) {
        if (!keyboard.visible)
            tap()
        const grid = keyboard.currentItem.layout.grid
        const index = keyboard.currentItem.subItems.findIndex(cell => cell.Accessible.name === name)
        scanTo(index % grid.columns)
        if (grid.rows > 1)
            tap()
        scanTo(index)
    }

    function choose(name, duration) {
        reach(name)
        press(panel)
        release(panel, duration)
        wait(0)
    }

    function verifyFree() {
        compare([keyboard.visible, keyboardStepping.owner, panel.button.flags], [false, null, 0])
    }

    function useLayout(items) {
        layoutId = layoutsConf.getUniqueId()
        layoutsConf.root.layouts.push({ layoutID: layoutId, items: items, grid: { columns: 9 } })
    }

    function test_opensOnReleaseAndTypesAfterClosing() {
        press(panel)
        compare([keyboard.visible, panel.button.flags],
                [false, ButtonModel.BypassPressDelay | ButtonModel.BypassRepress])
        release(panel)
        verify(keyboard.visible)
        clock.pass(10)
        wait(0)
        choose("yes")
        verifyFree()
        compare(panel.log, ["done"])
        clock.pass(190)
        compare(typed, "")
        clock.pass(10)
        compare(typed, "yes")
    }

    function test_typing_data() {
        return [
            { tag: "capital by long press", keys: ["h"], duration: 900, typed: "H" },
            { tag: "no alternative", layoutId: 2, keys: ["ä"], duration: 900, typed: "ä" },
            { tag: "sub-grid", keys: ["Symbols", "€", "Numbers", "7", "a"], typed: "€7a" },
            { tag: "a group's own key", keys: ["Symbols"], duration: 900, typed: "!" },
            { tag: "control keys", keys: ["Backspace", "Space", "Enter"], typed: "\b \n" },
            { tag: "scrolled", layoutId: 3, keys: ["å"], typed: "å" },
            { tag: "unknown layout", layoutId: 99, keys: ["ö"], typed: "ö" }
        ]
    }

    function test_typing(data) {
        layoutId = data.layoutId || 1
        data.keys.forEach(key => choose(key, data.duration))
        clock.pass(200)
        compare(typed, data.typed)
        verifyFree()
    }

    function test_switchHeldPastTheTimeOutDoesNotReopen() {
        reach("h")
        press(panel)
        clock.pass(1150)
        verifyFree()
        press(panel, true)
        release(panel, 3000)
        verifyFree()
        clock.pass(200)
        compare(typed, "H")
    }

    function test_falloutFromASubGridAndStartAgain() {
        choose("Symbols")
        clock.pass(6 * 150)
        verifyFree()
        choose("b")
        clock.pass(200)
        compare(typed, "b")
    }

    function test_functions() {
        useLayout(["windowClose", "cursorSelectLine", "toString"].map(name => ({ name, "function": name })))
        for (const name of ["windowClose", "cursorSelectLine", "toString"])
            choose(name)
        verifyFree()
        clock.pass(200)
        compare(operations, [[WindowsActuator.Window, WindowsActuator.WindowClose],
                             [WindowsActuator.Cursor, WindowsActuator.CursorSelectLine]])
    }

    function test_emptyLayoutGivesUpAtOnce() {
        useLayout([])
        tap()
        verifyFree()
    }

    function test_otherButtonIsKeptOut() {
        const other = createTemporaryObject(panelComponent, test)
        reach("b")
        press(other)
        release(other)
        compare([keyboard.visible, other.button.flags, panel.log], [true, 0, []])
        verify(other.log.includes("done"))
        tap()
        clock.pass(200)
        compare(typed, "b")
    }

    function test_mouse() {
        tap()
        const cell = keyboard.currentItem.subItems[9]
        tryVerify(() => cell.y > 0 && cell.x > 0)
        mouseClick(cell)
        verifyFree()
        clock.pass(200)
        compare(typed, "i")
    }
}
