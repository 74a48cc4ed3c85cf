import QtQml 2.15
import UINative 1.0

// A rectangle within which the pointer counts as resting.
QtObject {
    property real dzX: 0
    property real dzY: 0
    property real dzWidth: UINative.scaleX(50)
    property real dzHeight: UINative.scaleY(50)

    function isInDeadZone(point) {
        return point.x >= dzX && point.x <= dzX + dzWidth && point.y >= dzY && point.y <= dzY + dzHeight
    }

    // Moves the zone just far enough to hold the point.
    function updateDeadZone(point) {
        dzX = Math.min(point.x, Math.max(dzX, point.x - dzWidth))
        dzY = Math.min(point.y, Math.max(dzY, point.y - dzHeight))
    }

    function centerDeadZone(point) {
        dzX = point.x - dzWidth / 2
        dzY = point.y - dzHeight / 2
    }
}
