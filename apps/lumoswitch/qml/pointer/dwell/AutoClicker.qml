import QtQuick 2.15
import Buttons 1.0
import UINative 1.0
import ".." as Pointer
import "dwell.js" as Dwell

// Clicks where the pointer rests, or does there what the user chooses from a pop-up by resting on it.
Item {
    id: clicker

    property bool useDwellClick: false
    property bool dwellSleeping: false
    property bool useDefaultLeft: true
    // With the default click on there is no pop-up, and the wake-up window turns that click off.
    property bool defaultLeftMode: false

    property int generalSelectTime: 1500
    property int defaultClickTime: 1500
    property int sleepSelectTime: 1500
    property int repeatTime: 1000
    // How long the pointer may stray from the rest zone, before and after the indicator has locked.
    property int deadZoneLeaveTime: 100
    property int deadZoneLeaveRepeatTime: 1000

    property real dwellDeadZoneSize: 75
    property color dwellIndicatorColor: "#8fcbfc"
    property color dwellIndicatorLockColor: "#346287"
    property real dwellIncicatorTransparency: 30
    property real dwellIndicatorBorderWidth: 2
    property color dwellIndicatorBorderColor: "#3896e2"
    property color dwellClickPositionColor: "#084172"
    property real dwellImageDimension: 50
    property int maximumDisplayed: 5
    property int startIndex: 0
    // The click types that the pop-up leaves out.
    property var excludedTypes: []
    property string wakeupSide: "Right"
    property real wakeupPosition: 0.5
    property real wakeupHideAmount: 0.8

    property var openFullScreen
    property var allowFSOpen

    readonly property bool testDwellPosition: preview.running
    readonly property bool isDraging: d.dragging
    readonly property bool indicatorShown: indicator.visible
    readonly property bool wanted: useDwellClick || testDwellPosition
    readonly property alias popup: popup
    readonly property alias wakeupWindow: wakeup

    signal autoClicStarting()
    signal autoClickStoping()
    signal testDone()
    signal sleepStateChange(var toSleep)

    function start() { d.started = true }
    function stop() { d.started = false }
    function setDwellListModel(list) { d.list = list }

    function sleepPreview() {
        if (!dwellSleeping)
            preview.restart()
        wakeup.rest()
    }

    function toggleSleepFromOutside(toSleep) {
        if (toSleep)
            d.fallAsleep()
        else if (dwellSleeping)
            d.wakeUp()
    }

    // Does `action` at `restPoint`.
    function perfromDwellClick(action, restPoint) {
        if (!contains(restPoint))
            return
        const point = mapToGlobal(restPoint.x, restPoint.y)
        d.lastAction = action.clickType
        switch (action.clickType) {
        case "Left": return output.click(MouseActuator.ButtonLeft, point)
        case "Middle": return output.click(MouseActuator.ButtonMiddle, point)
        case "Right": return output.click(MouseActuator.ButtonRight, point)
        case "Double": return output.doubleClick(point)
        case "Drag": return d.setDragging(true, point)
        case "Release": return d.setDragging(false, point)
        case "ScrollUp":
        case "ScrollDown": return output.turnWheel(Number(action.clickParameter.wheelAmount) || 0, point)
        case "Hotkey": return output.sendHotkey(action.clickParameter)
        case "AltTab": return output.switchProgram()
        case "OpenFullscreen": return d.openCommunicator(point)
        case "Center": return d.startCentring(point)
        case "Sleep": return d.fallAsleep()
        case "DefaultLeftToggle": return d.toggleDefaultLeft()
        case "Next": return popup.scroll(1)
        case "Previous": return popup.scroll(-1)
        }
    }

    visible: d.started && wanted

    onDwellSleepingChanged: d.reset()
    onUseDwellClickChanged: {
        if (useDwellClick)
            autoClicStarting()
        else
            autoClickStoping()
    }

    QtObject {
        id: d

        readonly property int indicatorDelay: 250
        readonly property bool active: started && useDwellClick
        readonly property bool inDefaultLeftMode: useDefaultLeft && defaultLeftMode && !dragging
        readonly property var dragActions: [
            { clickType: "Release", name: qsTr("Release"), image: "image://gfx/release.svg" },
            { clickType: "Nothing", name: qsTr("Cancel"), image: "image://gfx/iconmonstr-x-mark-5.svg" }
        ].map(action => Object.assign(action, { defaultImage: true, timeToSelect: generalSelectTime }))
        readonly property bool offersActions: !inDefaultLeftMode && popup.actions.length > 0
        readonly property int dwellTime: offersActions ? generalSelectTime : defaultClickTime

        property bool started: false
        property ListModel list: null
        property bool dragging: false
        property string lastAction

        // A dwell runs only once for each movement.
        property bool moved: false
        property bool locked: false
        property int stillTime: 0
        property int leaveTime: 0
        property point restPoint
        // The centre of the screen while the countdown to move there runs, else null.
        property var centre: null

        function poll(pointer) {
            if (centre)
                return dwell(centre)
            if (wakeup.visible)
                wakeup.track(pointer, locator.interval)
            // A drag goes on through the preview: it may be the drag of the slider that starts the preview.
            const paused = !active || dwellSleeping || (testDwellPosition && !dragging)
            if (paused || (inDefaultLeftMode && wakeup.holds(pointer)))
                return endDwell()

            if (zone.isInDeadZone(pointer)) {
                leaveTime = 0
                popup.leave()
                if (moved)
                    dwell(pointer)
            } else if (popup.holds(pointer)) {
                leaveTime = 0
                popup.hover(pointer, locator.interval)
            } else if (leaveTime < (locked ? deadZoneLeaveRepeatTime : deadZoneLeaveTime)) {
                leaveTime += locator.interval
            } else {
                endDwell()
                moved = true
                zone.updateDeadZone(pointer)
            }
        }

        function dwell(pointer) {
            stillTime += locator.interval
            if (!locked)
                restPoint = pointer
            if (!indicator.visible && (stillTime > indicatorDelay || centre)) {
                zone.centerDeadZone(pointer)
                refreshActions()
                autoClicStarting()
                indicator.visible = true
            }
            if (!indicator.visible)
                return
            if (stillTime > dwellTime)
                timeOut()
            else if (!locked && stillTime >= Math.max(dwellTime / 3, 500))
                locked = centre !== null || !offersActions || openPopup(pointer)
        }

        function timeOut() {
            if (centre) {
                output.movePointer(mapToGlobal(centre.x, centre.y))
                zone.centerDeadZone(centre)
                centre = null
            } else if (!dragging && (useDefaultLeft || popup.actions.length === 0)) {
                perfromDwellClick({ clickType: "Left" }, restPoint)
            }
            endDwell()
        }

        function endDwell() {
            if (!moved && !indicator.visible)
                return
            indicator.visible = false
            popup.close()
            moved = false
            locked = false
            stillTime = 0
            if (lastAction === "AltTab")
                output.confirmProgram()
            lastAction = ""
            autoClickStoping()
        }

        // Nothing is clicked until the pointer moves from where it is now.
        function settle() {
            endDwell()
            leaveTime = 0
            zone.centerDeadZone(locator.locate())
        }

        function reset() {
            centre = null
            if (dragging)
                setDragging(false, output.pointerPosition())
            settle()
        }

        function refreshActions() {
            const offered = list ? main.saveDwellClickActions(list) : []
            popup.actions = dragging ? dragActions : offered.filter(action => !excludedTypes.includes(action.clickType))
        }

        function openPopup(pointer) {
            const screen = virtualDesktopAproximate.getScreenByGlobalPosition(mapToGlobal(pointer.x, pointer.y))
            if (!screen.succes) {
                console.log("ERROR: failed to get screen for position " + pointer)
                return false
            }
            const corner = mapFromGlobal(screen.x, screen.y)
            const bounds = Qt.rect(corner.x, corner.y, screen.width, screen.height)
            popup.open(Dwell.popupPlace(popup, pointer, zone, bounds), restPoint, startIndex)
            return true
        }

        function choose(action) {
            perfromDwellClick(action, restPoint)
            if (!action.repeats || centre || dragging)
                settle()
        }

        function setDragging(down, point) {
            dragging = down
            output.setLeftButton(down, point)
        }

        function startCentring(point) {
            const middle = virtualDesktopAproximate.centerToScreen(point)
            if (middle.succes)
                centre = mapFromGlobal(middle.x, middle.y)
            else
                console.log("ERROR: failed to get screen")
        }

        function openCommunicator(point) {
            if (!allowFSOpen)
                console.log("ERROR: no allofFsOpen function set")
            else if (allowFSOpen())
                output.captureLine(point)
        }

        function toggleDefaultLeft() {
            useDefaultLeft = !useDefaultLeft
            if (inDefaultLeftMode)
                wakeup.showFully()
        }

        function fallAsleep() {
            dwellSleeping = true
            wakeup.showFully()
            sleepStateChange(true)
        }

        function wakeUp() {
            if (dwellSleeping) {
                dwellSleeping = false
                sleepStateChange(false)
            } else if (inDefaultLeftMode) {
                useDefaultLeft = false
            }
            wakeup.rest()
            settle()
        }

        onActiveChanged: {
            reset()
            wakeup.rest()
        }
    }

    Connections {
        target: d.list

        function onAnnounceRemove(pos) {
            if (pos < popup.firstShown)
                popup.showFrom(popup.firstShown - 1)
        }

        function onCountChanged() {
            if (popup.visible)
                d.refreshActions()
        }
    }

    Pointer.CursorLocator { id: locator; running: d.started && clicker.wanted; onCursorLocation: d.poll(position) }
    Pointer.DeadZone { id: zone; dzWidth: clicker.dwellDeadZoneSize; dzHeight: clicker.dwellDeadZoneSize }

    DwellOutput {
        id: output

        onLineCaptured: {
            if (clicker.openFullScreen)
                clicker.openFullScreen(false, true, text)
            else
                console.log("ERROR, No openFullScreen function set")
        }
    }

    Timer {
        id: preview

        interval: 5000
        onTriggered: {
            d.wakeUp()
            clicker.testDone()
        }
    }

    Item {
        id: indicator

        x: d.restPoint.x
        y: d.restPoint.y
        visible: false

        Rectangle {
            id: circle

            readonly property real timeLeft: (d.dwellTime - d.stillTime) / Math.max(1, d.dwellTime - d.indicatorDelay)

            anchors { centerIn: parent; alignWhenCentered: false }
            width: clicker.dwellDeadZoneSize * Dwell.clamp(timeLeft, 0, 1)
            height: width
            radius: width / 2
            opacity: 1 - clicker.dwellIncicatorTransparency / 100
            color: d.locked ? clicker.dwellIndicatorLockColor : clicker.dwellIndicatorColor
            border { color: clicker.dwellIndicatorBorderColor; width: clicker.dwellIndicatorBorderWidth }
        }

        Rectangle { anchors.centerIn: parent; width: 5; height: 5; radius: 2.5; color: clicker.dwellClickPositionColor }
    }

    DwellPopup {
        id: popup

        opacity: circle.opacity
        tileSize: UINative.scaleX(clicker.dwellImageDimension)
        maximumDisplayed: clicker.maximumDisplayed
        scrollSelectTime: clicker.generalSelectTime
        repeatTime: clicker.repeatTime
        defaultLeftOn: clicker.useDefaultLeft
        onChosen: d.choose(action)
    }

    WakeupWindow {
        id: wakeup

        visible: clicker.testDwellPosition || clicker.dwellSleeping || d.inDefaultLeftMode
        opacity: circle.opacity
        side: clicker.wakeupSide
        position: clicker.wakeupPosition
        hideAmount: clicker.wakeupHideAmount
        tileSize: popup.tileSize
        selectTime: clicker.sleepSelectTime
        selectable: !clicker.testDwellPosition
        source: d.inDefaultLeftMode && !clicker.dwellSleeping ? "image://gfx/clickLock.svg" : "image://gfx/sleep.svg"
        onSelected: d.wakeUp()
    }
}
