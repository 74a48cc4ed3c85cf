import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pointer" as Pointer

PointerTestCase {
    id: test

    readonly property var guides: tabWin.aids.guideLines
    readonly property var picture: tabWin.aids.pointerImage

    name: "Overlay"

    Component { id: communicatorAids; Pointer.PointerAids { width: 1000; height: 700; insideCommunicator: true } }

    function initTestCase() { prepare() }

    function init() {
        restoreSettings()
        desktop.movePointer(300, 300)
    }

    function test_itIsShownOnlyWhileAnAidNeedsIt_data() {
        return [
            { tag: "handsfree.use", on: true }, { tag: "pointerImage.usePointer", on: true },
            { tag: "guide.useMode", on: 2 }, { tag: "guide.useMode", on: 3 }
        ]
    }

    function test_itIsShownOnlyWhileAnAidNeedsIt(data) {
        verify(!tabWin.visible)
        config.store(data.tag, data.on)
        verify(tabWin.visible)

        tabWin.stopPointerAssist()
        tabWin.determineVisibility()
        verify(!tabWin.visible && !guides.running && !picture.running && !clicker.visible)
        tabWin.startPointerAssist()
        verify(tabWin.visible)

        systemTasksModule.transparensyEnabled = false
        verify(!tabWin.visible)
        compare(config.root.guide.useMode, 0)
    }

    function test_aSwitchMoveShowsTheLineAcrossItsWay() {
        config.store("guide.useMode", 1)
        verify(!tabWin.visible)
        tabWin.horizontalMove = true
        restAt(420, 300, 25)
        compare(drawn(guides).map(line => [line.x + line.width / 2, line.height]), [[420, tabWin.height]])
        tabWin.horizontalMove = false
        verify(!tabWin.visible)
    }

    function test_linesFadeWhileThePointerIsStill() {
        config.store("guide.useMode", 2)
        restAt(310, 310, 250)
        fuzzyCompare(guides.opacity, 0.15, 0.001)
        clock.pass(250)
        compare(guides.opacity, 0)
        restAt(330, 310, 25)
        fuzzyCompare(guides.opacity, 0.3, 0.001)
    }

    function test_aStillPointerPulsesUntilItMoves() {
        config.store("pointerImage.animate", true)
        config.store("pointerImage.usePointer", true)
        const image = drawn(picture, item => item instanceof Image)[0]
        clock.pass(3000)
        compare(image.width, 44)
        clock.pass(25 + 750)
        fuzzyCompare(image.width, 66, 0.1)
        restAt(400, 300, 25)
        compare([image.width, image.x + 22, image.y + 22], [44, 400, 300])
    }

    function test_thePreviewShowsTheWakeupWindowForFiveSeconds() {
        tabWin.sleepPreview()
        clock.pass(4900)
        verify(tabWin.visible && clicker.wakeupWindow.visible)
        clock.pass(100)
        verify(!tabWin.visible)
    }

    function test_theCommunicatorOffersNoActionThatLeavesIt() {
        tabWin.stopPointerAssist()
        config.store("handsfree.use", true)
        const aids = createTemporaryObject(communicatorAids, tabWin.contentItem, { useDefaultLeft: false })
        aids.setDwellListModel(dwellClickListModel)
        aids.start()
        restAt(500, 500, 625)
        const offered = aids.autoClicker.popup.actions.map(action => action.clickType)
        aids.stop()
        tabWin.startPointerAssist()
        compare(offered.slice(0, 3), ["DefaultLeftToggle", "Left", "Double"])
    }
}
