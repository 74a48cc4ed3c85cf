import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/widgets" as Widgets

TestCase {
    id: test

    name: "Containers"
    width: 300
    height: 200
    visible: true
    when: windowShown

    Widgets.TabBar {
        id: bar
        width: 300

        Widgets.SwitchPanelTabButton { text: "A" }
        Widgets.SwitchPanelTabButton { text: "B"; icon.source: "qrc:/gfx/sleep.svg" }
        Widgets.SwitchPanelTabButton { icon.source: "qrc:/gfx/sleep.svg" }
    }

    Widgets.ButtonPanelStack {
        id: stack
        controllingBar: bar

        Item { height: 10 }
        Item { height: 20 }
        Item { id: last; height: 30 }
    }

    Widgets.PopupWindow {
        id: popupWindow

        property int relayouts: 0

        function relayout() { ++relayouts }

        width: 200
        height: 100
        content: Item { id: inside }
    }

    function shownChildren() {
        return Array.from(stack.children).map(child => child.visible)
    }

    function test_theStackFollowsItsTabsWhenTheyMove() {
        config.acceptSave = true
        compare(shownChildren(), [true, false, false])

        bar.moveTabButton(0, 2)
        compare(stack.indexToChild, [1, 2, 0])
        compare(shownChildren(), [true, false, false])
        compare([stack.actuatorIndexToTabButton(0), stack.tabButtonIndexToActuator(3)], [2, -1])
        verify(!config.changed)

        bar.setCurrentIndex(1)
        compare(shownChildren(), [false, false, true])
        verify(config.changed)
        last.height = 55
        compare(stack.height, 55)
    }

    function test_relayoutsAreBundled() {
        clock.freeze()
        popupWindow.delayedRelayout()
        popupWindow.delayedRelayout()
        compare(popupWindow.relayouts, 0)
        clock.pass(20)
        compare(popupWindow.relayouts, 1)
        clock.thaw()
    }

    function test_aFullScreenWindowCoversTheScreenEachTime() {
        popupWindow.fullScreen = true
        popupWindow.controlMargins = 0
        for (const opening of ["popup", "show"]) {
            popupWindow[opening]()
            verify(waitForRendering(inside, 30000))
            tryVerify(() => inside.width === Screen.width && inside.height === Screen.height, 30000, opening)
            popupWindow.close()
            popupWindow.width = 200
        }
    }
}
