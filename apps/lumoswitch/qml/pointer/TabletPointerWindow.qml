import QtQuick 2.15
import QtQuick.Window 2.15
import Buttons 1.0
import "dwell/dwell.js" as Dwell
import "objectfind.js" as ObjectFind

// The transparent, click-through window over all screens on which the pointer aids are drawn. It is shown only while
// one of them needs it.
Window {
    id: overlay

    readonly property alias aids: aids
    property alias horizontalMove: aids.horizontalMove
    property alias verticalMove: aids.verticalMove
    property alias dwellSleeping: aids.dwellSleeping
    property alias useDefaultLeft: aids.useDefaultLeft
    readonly property bool useDwellClick: aids.autoClicker.useDwellClick
    readonly property bool isDraging: aids.autoClicker.isDraging
    // These two are stored as the `timeToSelect` of the actions that they govern.
    property int generalSelectTime: 1500
    property int sleepSelectTime: 1500
    property var openFullScreen
    property var allowFSOpen

    readonly property alias objectFinder: finder
    readonly property alias objectScanner: scanner
    property QtObject objectFindOwner: null
    property var steppingSettings: ObjectFind.defaults
    property bool steppingObjects: false
    // Called once when object scanning has ended or failed.
    property var steppingDone: null

    readonly property rect area: Qt.rect(virtualDesktopAproximate.x, virtualDesktopAproximate.y,
                                         virtualDesktopAproximate.width, virtualDesktopAproximate.height)
    property bool assisting: false
    property bool wasHCM: false
    readonly property bool needed: steppingObjects || (assisting && aids.wanted)
    // The user can toggle the default click by dwelling, which leaves the setting as it is.
    readonly property bool storedDefaultLeft: main.config.root.handsfree.useDefaultLeft

    signal sleepStateChange(var toSleep)

    function startPointerAssist() {
        assisting = true
        determineVisibility()
    }

    function stopPointerAssist() {
        assisting = false
        determineVisibility()
    }

    function determineVisibility() {
        const possible = systemTasksModule.transparensyEnabled
        if (possible && assisting)
            aids.start()
        else
            aids.stop()

        if (!possible) {
            hide()
            cancelObjectFind()
        } else if (needed && !visible) {
            blinkHighContrast()
            show()
            raise()
        } else if (!needed && !wasHCM) {
            hide()
        }
    }

    function coverScreens() { setGeometry(area.x, area.y, area.width, area.height) }

    // A window that first appears under high contrast is not transparent.
    function blinkHighContrast() {
        if (!systemTasksModule.inHCM())
            return
        wasHCM = true
        systemTasksModule.toggleHighContrast()
        highContrastReturn.start()
    }

    function setDwellListModel(list) {
        const actions = main.saveDwellClickActions(list)
        generalSelectTime = Dwell.waitTimeOf(actions, main.config.root.handsfree.waitTime)
        sleepSelectTime = Dwell.sleepTimeOf(actions)
        aids.setDwellListModel(list)
    }

    function sleepPreview() { aids.autoClicker.sleepPreview() }
    function putToSleep(toSleep) { aids.putToSleep(toSleep) }

    function setObjectFindOwner(owner) {
        if (objectFindOwner)
            return false
        objectFindOwner = owner
        return true
    }

    function configureObjectFind(settings) {
        steppingSettings = main.cloneAndMerge(steppingSettings, settings)
    }

    function handleInput(event) {
        if (event.type === ButtonEvent.TypePressed && !event.repeat)
            scanner.choose()
    }

    // Ends the search or the scanning where it stands, and frees object finding.
    function cancelObjectFind() {
        const done = steppingDone
        steppingDone = null
        searchDelay.stop()
        scanner.stop()
        objectFindOwner = null
        steppingObjects = false
        if (done)
            done()
    }

    title: qsTr("Pointer overlay")
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
           | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
    color: "transparent"
    transientParent: null

    onAreaChanged: Qt.callLater(coverScreens)
    onNeededChanged: determineVisibility()
    onStoredDefaultLeftChanged: useDefaultLeft = storedDefaultLeft
    Component.onCompleted: {
        useDefaultLeft = storedDefaultLeft
        coverScreens()
    }

    // With its holder gone, no press could reach the scanning.
    onObjectFindOwnerChanged: {
        if (!objectFindOwner && (scanner.running || searchDelay.running)) {
            steppingDone = null
            cancelObjectFind()
        }
    }

    onSteppingObjectsChanged: {
        if (!steppingObjects && scanner.running)
            cancelObjectFind()
    }

    PointerAids {
        id: aids

        // Not anchored: the content item gets its size only after the window has first been shown.
        width: overlay.width
        height: overlay.height
        openFullScreen: overlay.openFullScreen
        allowFSOpen: overlay.allowFSOpen
        onSleepStateChange: overlay.sleepStateChange(toSleep)

        ObjectScanner {
            id: scanner

            anchors.fill: parent
            z: 2
            indicatorLayer: aids
            settings: overlay.steppingSettings
            onFinished: overlay.cancelObjectFind()
        }
    }

    Connections {
        target: aids.autoClicker

        // A menu that has opened since would cover the indicator.
        function onAutoClicStarting() { overlay.raise() }
    }

    Connections {
        target: systemTasksModule

        function onNotifyTransparensyEnabled() {
            if (!systemTasksModule.transparensyEnabled)
                main.config.set("guide.useMode", GuideLines.None)
            overlay.determineVisibility()
        }
    }

    ObjectFinder {
        id: finder

        property var found: []

        // The delay lets the window from which the search was chosen go away first.
        function findRectangles() { searchDelay.restart() }

        onAddRect: found.push({
            rect: ObjectFind.moved(rec, -overlay.x, -overlay.y),
            mousePoint: { x: point.x - overlay.x, y: point.y - overlay.y }
        })
        onObjectFindError: overlay.cancelObjectFind()
        onObjectsFound: {
            overlay.steppingObjects = true
            if (!overlay.visible)
                return overlay.cancelObjectFind()
            overlay.raise()
            scanner.start(found)
        }
    }

    Timer {
        id: searchDelay

        interval: 50
        onTriggered: {
            finder.found = []
            finder.run()
        }
    }

    Timer { id: highContrastReturn; interval: 100; onTriggered: systemTasksModule.toggleHighContrast() }
}
