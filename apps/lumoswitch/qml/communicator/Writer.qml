import QtQuick 2.15
import Buttons 1.0

// Types a message into the program that gets the focus back when the communicator has closed.
Timer {
    id: writer

    // Whether the communicator still has the focus.
    property bool blocked: false
    // Each is {string, endWithEnter}.
    property var pending: []
    readonly property TextActuatorItem textOutput: TextActuatorItem {}

    function write(parts) {
        pending = pending.concat(parts)
    }

    // The other program needs a moment to notice that it has the focus.
    interval: 200
    running: pending.length > 0 && !blocked

    onTriggered: {
        const parts = pending
        pending = []
        parts.forEach(part => Object.assign(textOutput, part).send())
    }
}
