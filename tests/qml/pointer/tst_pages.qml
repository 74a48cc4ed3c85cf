import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pointer" as Pointer
import "qrc:/qml/pointer/objectfind.js" as ObjectFind
import "../controls.js" as Controls

PointerTestCase {
    id: test

    name: "PointerPages"

    Component { id: objectFindBlock; Pointer.ObjectFindSettingsPanel { store: config; key: "block" } }

    function control(name, root) {
        const found = Controls.find(root ?? switchPanel, name)
        verify(found, name)
        return found
    }

    function press(name) { Controls.press(control(name)) }

    function slide(name, value, root) {
        const slider = control(name, root)
        slider.value = value
        slider.moved()
    }

    function pick(name, entry) { Controls.pick(control(name), entry) }

    function actions(list) { return main.saveDwellClickActions(list ?? dwellClickListModel) }
    function newest() { return actions(unusedClickActions)[0] }

    function initTestCase() {
        prepare()
        press("Settings")
        press("Auto clicker")
        press("Show advanced options")
        verify(!config.changed, "Looking is no change")
    }

    function init() {
        press("Auto clicker")
        config.changed = false
    }

    function test_aSpeedSetsTheTimesOfTheActionsItGoverns() {
        slide("Speed", 5)
        clock.pass(250)
        const times = {}
        actions().forEach(action => times[action.clickType] = action.timeToSelect)
        compare([times.Left, times.AltTab, times.Sleep, times.DefaultLeftToggle, times.Center],
                [1000, 1000, 500, 500, 1500])
        compare([clicker.generalSelectTime, clicker.sleepSelectTime, clicker.defaultClickTime, clicker.repeatTime],
                [1000, 500, 500, 500])
        verify(config.changed)

        press("Drag")
        press("Move action to the other list")
        compare([actions().pop().clickType, actions().pop().timeToSelect], ["Drag", 1000])
        press("Move action to the other list")
        compare(actions(unusedClickActions).pop().clickType, "Drag")
    }

    function test_theWaitTimeIsReadBackFromAnActionThatItGoverns() {
        const before = actions()
        useActions([{ clickType: "Center", timeToSelect: 1500 }, { clickType: "Left", timeToSelect: 4000 }])
        compare(clicker.generalSelectTime, 4000)
        useActions(before)
    }

    function test_theFirstShownActionStaysWithinTheList() {
        compare(control("Initially displayed").to, 5)
        slide("Displayed actions", 12)
        tryCompare(dwellClickListModel, "startIndex", 0, patience)
        compare([control("Initially displayed").to, config.root.handsfree.initialDisplayed], [0, 0])
        slide("Displayed actions", 5)
    }

    function test_makingAnAction() {
        const count = unusedClickActions.count
        press("Add action")
        compare([newest().name, newest().defaultAction, config.changed], ["New action", false, true])

        pick("Type", "Scroll down")
        slide("Scroll amount", 7)
        compare([newest().name, newest().repeats, newest().clickParameter], ["Scroll down", true, { wheelAmount: -7 }])

        pick("Type", "Hotkey")
        const keyField = drawn(switchPanel, item => item.lastEventKey !== undefined)[0]
        keyField.capture(Qt.Key_W, 17, Qt.ControlModifier)
        compare([newest().name, newest().image, newest().repeats], ["Close tab", "image://gfx/Ab.svg", false])
        press("Shift")
        compare([newest().name, newest().clickParameter.code, newest().clickParameter.shift], ["Hotkey", 17, true])

        const name = control("Name")
        name.text = "Mine"
        name.textEdited()
        pick("Predefined", "Copy")
        compare([newest().name, newest().clickParameter.code, newest().clickParameter.isScanCode, keyField.text],
                ["Mine", 0x43, false, "C"])

        press("Save changes")
        compare(JSON.parse(desktop.readFile("config.json")).handsfree.unusedMouseActions[0], newest())

        press("Remove action")
        compare(unusedClickActions.count, count)
        verify(!Controls.find(switchPanel, "Remove action"), "The built-in action that is selected now stays")
    }

    function test_thePointerPageTakesEffectAtOnceAndNeedsTransparency() {
        press("Pointer")
        press("Use a pointer")
        slide("Size", 20)
        press("always")
        compare([tabWin.visible, tabWin.aids.pointerImage.pointerImageSize, tabWin.aids.guideLines.guideUseMode],
                [true, 80, 3])

        systemTasksModule.transparensyEnabled = false
        verify(control("None").checked && !control("always").enabled && !control("Use a pointer").enabled)
        verify(!Controls.find(switchPanel, "Line thickness"))
        press("Why is this unavailable?")
        verify(transparensyError.visible)
        transparensyError.dismiss()
    }

    function test_theObjectFindBlockEditsItsOwnKeys() {
        config.store("block", main.clone(ObjectFind.defaults))
        const block = createTemporaryObject(objectFindBlock, switchPanel)
        compare(control("Pointer transparency", block).value, 40)
        slide("Pointer transparency", 25, block)
        slide("Object Delay", 2000, block)
        compare([config.root.block.pointerOpacity, config.root.block.objectStepDelay], [0.75, 2000])
    }
}
