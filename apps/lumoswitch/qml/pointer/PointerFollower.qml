import QtQuick 2.15
import UINative 1.0

// The base of the aids that are drawn at the pointer. It shows and polls only while started and `wanted`.
Item {
    id: follower

    property bool wanted: false
    property bool started: false
    readonly property bool running: started && wanted
    property point pointer
    readonly property alias deadZone: zone

    signal startting()
    signal stopping()
    signal moved()
    signal rested(int milliseconds)

    function start() { started = true }
    function stop() { started = false }

    visible: running

    onRunningChanged: {
        if (!running)
            return stopping()
        pointer = locator.locate()
        zone.centerDeadZone(pointer)
        moved()
        startting()
    }

    DeadZone { id: zone; dzWidth: UINative.scaleX(30); dzHeight: UINative.scaleY(30) }

    CursorLocator {
        id: locator

        running: follower.running
        onCursorLocation: {
            follower.pointer = position
            if (zone.isInDeadZone(position))
                return follower.rested(interval)
            zone.updateDeadZone(position)
            follower.moved()
        }
    }
}
