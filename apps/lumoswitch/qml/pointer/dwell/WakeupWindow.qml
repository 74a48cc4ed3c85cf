import QtQuick 2.15
import QtQuick.Window 2.15
import UINative 1.0
import "../objectfind.js" as ObjectFind
import "dwell.js" as Dwell

// A picture tucked away at an edge of the screen. It slides out when the pointer comes, and reports a rest on it.
Item {
    id: area

    property string side: "Right"
    property real position: 0.5
    property real hideAmount: 0.8
    property real tileSize: 50
    property int selectTime: 1500
    property url source
    // While false it only slides.
    property bool selectable: true

    readonly property int slideTime: 500
    readonly property real restingPlace: height * Dwell.clamp(hideAmount, 0, 1)
    // How many pixels are beyond the edge.
    property real hidden: restingPlace
    property int restTime: 0
    readonly property string edge: Dwell.knownSide(side)
    readonly property var place: {
        const [left, top] = Window.window ? [Window.window.x, Window.window.y] : [0, 0]
        const screens = virtualDesktopAproximate.screens.map(screen => ObjectFind.moved(screen, -left, -top))
        return Dwell.wakeupPlace(edge, position, width, { width: parent.width, height: parent.height }, screens)
    }

    signal selected()

    function holds(point) { return visible && contains(Qt.point(point.x - x, point.y - y)) }
    function showFully() { hidden = 0 }

    function rest() {
        hidden = restingPlace
        restTime = 0
    }

    // The pointer has been at `point` for another `milliseconds`.
    function track(point, milliseconds) {
        const step = height * milliseconds / slideTime
        if (!holds(point)) {
            restTime = 0
            hidden = Math.min(restingPlace, hidden + step)
        } else if (hidden > step) {
            hidden -= step
        } else {
            hidden = 0
            if (selectable && (restTime += milliseconds) >= selectTime)
                selected()
        }
    }

    x: place.x
    y: place.y
    width: tileSize + 2 * UINative.scaleX(10)
    height: width
    clip: true

    DwellFrame {
        x: area.edge === "Left" ? -area.hidden : area.edge === "Right" ? area.hidden : 0
        y: area.edge === "Top" ? -area.hidden : area.edge === "Bottom" ? area.hidden : 0
        width: area.width
        height: area.height

        DwellTile {
            anchors.centerIn: parent
            width: area.tileSize
            height: area.tileSize
            name: qsTr("Wakeup icon")
            source: area.visible ? area.source : ""
            progress: 1 - area.restTime / area.selectTime
        }
    }
}
