import QtQuick 2.15
import Buttons 1.0

// Reports where the pointer is, over whichever program, in the coordinates of its parent.
Item {
    id: locator

    property int interval: 25
    property alias running: timer.running

    signal cursorLocation(point position)

    function start() { running = true }
    function stop() { running = false }

    function locate() {
        const onScreen = mouse.getCrusorPosition()
        return parent.mapFromGlobal(onScreen.x, onScreen.y)
    }

    MouseActuator { id: mouse }
    PollTimer { id: timer; interval: locator.interval; onTriggered: locator.cursorLocation(locator.locate()) }
}
