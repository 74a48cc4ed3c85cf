import QtQuick 2.15
import QtTest 1.15
import ".."

// A button with the mouse function, the pointer over a real second program, and time under the test's control.
ButtonTestCase {
    readonly property point origin: Qt.point(200, 150)
    readonly property alias done: done
    property Item panel
    property int eventsSeen: 0

    SignalSpy { id: done; signalName: "jobsDone" }

    function addMouse(settings) {
        panel = addButton({ currentActuator: "MouseActuator", mouseActuator: settings })
        done.target = panel.button.actuator
        done.clear()
    }

    // The next things to happen to the other program.
    function expectEvents(events) {
        tryVerify(() => desktop.editorEvents().length >= eventsSeen + events.length, patience, events.join())
        compare(Array.from(desktop.editorEvents()).slice(eventsSeen, eventsSeen + events.length), events)
        eventsSeen += events.length
    }

    function pointerOffset() {
        const position = desktop.pointerPosition()
        return [position.x - origin.x, position.y - origin.y]
    }

    // Clicks of one test must not join those of the last one into a double click.
    function init() {
        window.minimize()
        desktop.openEditor()
        eventsSeen = 0
        desktop.movePointer(origin.x, origin.y)
        clock.freeze()
    }
}
