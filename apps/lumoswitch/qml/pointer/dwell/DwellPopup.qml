import QtQuick 2.15
import UINative 1.0
import "dwell.js" as Dwell

// The row of actions that opens beside the rest point. One is chosen by resting on it.
Item {
    id: popup

    property var actions: []
    property real tileSize: 50
    property int maximumDisplayed: 5
    property int scrollSelectTime: 1500
    property int repeatTime: 1000
    property bool defaultLeftOn: false

    readonly property int shownCount: Math.min(actions.length, Math.max(1, maximumDisplayed))
    readonly property int lastStart: actions.length - shownCount
    property int firstShown: 0
    readonly property real pitch: tileSize + 1
    readonly property real buttonWidth: lastStart > 0 ? Math.round(tileSize / 2) : 0
    readonly property real inset: frame.border.width + UINative.scaleX(5)

    // An action's index, "prv", "nxt", or null.
    property var hovered: null
    property int hoverTime: 0
    property int selectTime: 1

    signal chosen(var action)

    function open(place, restPoint, startIndex) {
        x = place.x
        y = place.y
        growth.origin = Qt.vector3d(restPoint.x - x, restPoint.y - y, 0)
        showFrom(startIndex)
        leave()
        visible = true
        grow.restart()
    }

    function close() {
        grow.stop()
        visible = false
    }

    function showFrom(index) { firstShown = Dwell.clamp(index, 0, lastStart) }
    function scroll(pages) { showFrom(firstShown + pages * shownCount) }
    function holds(point) { return visible && contains(Qt.point(point.x - x, point.y - y)) }
    function leave() { hovered = null }
    function progressOf(slot) { return hovered === slot ? hoverTime / selectTime : 0 }

    function slotAt(point) {
        const offset = point.x - x - view.x
        if (offset < 0)
            return offset >= -buttonWidth ? "prv" : null
        if (offset >= view.width)
            return offset < view.width + buttonWidth ? "nxt" : null
        return firstShown + Math.floor(offset / pitch)
    }

    function actionIn(slot) {
        if (typeof slot === "number")
            return actions[slot]
        const clickType = slot === "nxt" ? "Next" : "Previous"
        return slot && { clickType, repeats: true, timeToSelect: scrollSelectTime }
    }

    // The pointer has been at `point` for another `milliseconds`.
    function hover(point, milliseconds) {
        const slot = slotAt(point)
        const action = actionIn(slot)
        if (slot !== hovered) {
            hovered = slot
            hoverTime = 0
            selectTime = action ? action.timeToSelect : 1
        } else if (action && (hoverTime += milliseconds) >= selectTime) {
            hoverTime = 0
            selectTime = repeatTime
            chosen(action)
        }
    }

    width: view.width + 2 * view.x
    height: tileSize + 2 * inset
    visible: false
    transform: Scale { id: growth; yScale: xScale }

    onLastStartChanged: showFrom(firstShown)

    NumberAnimation { id: grow; target: growth; property: "xScale"; from: 0; to: 1; duration: 250 }

    DwellFrame { id: frame; anchors.fill: parent }

    Item {
        id: view

        x: popup.inset + popup.buttonWidth
        y: popup.inset
        width: popup.shownCount * popup.pitch - 1
        height: popup.tileSize
        clip: true

        Item {
            x: -popup.firstShown * popup.pitch

            Behavior on x { enabled: popup.visible; NumberAnimation { duration: 200 } }

            Repeater {
                model: popup.actions

                DwellTile {
                    readonly property bool toggled: modelData.clickType === "DefaultLeftToggle" && popup.defaultLeftOn
                    readonly property bool alternate: toggled && modelData.defaultImage
                                                      && modelData.alternateImage !== "none"

                    x: index * popup.pitch
                    width: popup.tileSize
                    height: popup.tileSize
                    name: modelData.name
                    source: alternate ? modelData.alternateImage : modelData.image
                    tinted: modelData.defaultImage
                    outlined: toggled && !alternate
                    progress: popup.progressOf(index)
                }
            }
        }
    }

    Repeater {
        model: popup.lastStart > 0 ? ["prv", "nxt"] : []

        DwellTile {
            readonly property bool forward: modelData === "nxt"

            x: forward ? view.x + view.width : popup.inset
            y: popup.inset
            width: popup.buttonWidth
            height: popup.tileSize
            opacity: popup.firstShown === (forward ? popup.lastStart : 0) ? 0.15 : 1
            name: forward ? qsTr("Next") : qsTr("Previous")
            source: "qrc:/gfx/arrowCropped.svg"
            pictureRotation: forward ? 0 : 180
            progress: popup.progressOf(modelData)
        }
    }
}
