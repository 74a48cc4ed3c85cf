import QtQuick 2.15
import UINative 1.0
import "dwell" as Dwell

// Guide lines, large pointer and dwell clicker as the settings describe them. Further children go between them by `z`.
Item {
    id: aids

    // The communicator has settings of its own for the default click, and no use for the actions that leave it.
    property bool insideCommunicator: false
    property var openFullScreen
    property var allowFSOpen

    readonly property alias guideLines: guideLines
    readonly property alias pointerImage: pointerImage
    readonly property alias autoClicker: autoClicker
    property alias horizontalMove: guideLines.horizontalMove
    property alias verticalMove: guideLines.verticalMove
    property alias dwellSleeping: autoClicker.dwellSleeping
    property alias useDefaultLeft: autoClicker.useDefaultLeft
    // Whether any of them has something to do once started.
    readonly property bool wanted: guideLines.wanted || pointerImage.wanted || autoClicker.wanted

    signal sleepStateChange(var toSleep)

    function start() { [guideLines, pointerImage, autoClicker].forEach(aid => aid.start()) }
    function stop() { [guideLines, pointerImage, autoClicker].forEach(aid => aid.stop()) }
    function setDwellListModel(list) { autoClicker.setDwellListModel(list) }
    function putToSleep(toSleep) { autoClicker.toggleSleepFromOutside(toSleep) }

    GuideLines {
        id: guideLines

        anchors.fill: parent
        z: -1
        guideUseMode: main.config.root.guide.useMode
        guideColor: main.config.root.guide.color
        lineThicknes: main.config.root.guide.thicknes
        lineTransparency: main.config.root.guide.transparency
    }

    PointerImage {
        id: pointerImage

        anchors.fill: parent
        z: 4
        showPointer: main.config.root.pointerImage.usePointer
        pointerImageSize: 4 * main.config.root.pointerImage.size
        pointerColor: main.config.root.pointerImage.color
        pointerAnimationAmplitude: main.config.root.pointerImage.amplitude / 100
        animatePointer: main.config.root.pointerImage.animate
        animationDelay: main.config.root.pointerImage.animationDelay
        canAnimate: !autoClicker.indicatorShown
    }

    Dwell.AutoClicker {
        id: autoClicker

        function setting(key) { return main.config.root.handsfree[key] }

        anchors.fill: parent
        z: 5
        useDwellClick: setting("use")
        defaultLeftMode: setting(aids.insideCommunicator ? "defaultLeftModeInFullscreen" : "defaultLeftMode")
        excludedTypes: aids.insideCommunicator ? ["AltTab", "OpenFullscreen"] : []
        startIndex: aids.insideCommunicator ? 0 : dwellClickListModel.startIndex
        generalSelectTime: tabWin.generalSelectTime
        sleepSelectTime: tabWin.sleepSelectTime
        defaultClickTime: setting("defaultClickTime")
        repeatTime: setting("repeatTime")
        dwellDeadZoneSize: UINative.scaleX(setting("dzsize"))
        dwellIndicatorColor: setting("color")
        dwellIndicatorLockColor: setting("lockColor")
        dwellIncicatorTransparency: setting("transparency")
        dwellIndicatorBorderWidth: setting("borderWidth")
        dwellIndicatorBorderColor: setting("borderColor")
        dwellClickPositionColor: setting("clickPositionColor")
        dwellImageDimension: setting("imageSize")
        maximumDisplayed: setting("maxDisplayed")
        wakeupSide: setting("wakeupSide")
        wakeupPosition: setting("wakeupPosition")
        wakeupHideAmount: setting("wakeupHide")
        openFullScreen: aids.openFullScreen
        allowFSOpen: aids.allowFSOpen
        onSleepStateChange: aids.sleepStateChange(toSleep)
    }
}
