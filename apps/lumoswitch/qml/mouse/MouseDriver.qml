import QtQuick 2.15
import Buttons 1.0

// Works the mouse, one call for each thing that a hand would do with it.
MouseActuator {
    id: mouse

    // The left button is being kept down.
    readonly property bool holding: d.holding
    // The rest of an action is still to come.
    readonly property bool busy: d.pending !== null

    function click(which) {
        d.prepare(which)
        press()
        release()
    }

    // `done` is optional, here and below.
    function doubleClick(done) {
        click(MouseActuator.ButtonLeft)
        after(200, () => click(MouseActuator.ButtonLeft), done)
    }

    function longClick(which, milliseconds, done) {
        d.prepare(which)
        press()
        after(milliseconds, () => d.lift(which), done)
    }

    function hold() {
        d.prepare(MouseActuator.ButtonLeft)
        press()
        d.holding = true
    }

    function letGo() {
        if (!holding)
            return
        d.holding = false
        d.lift(MouseActuator.ButtonLeft)
    }

    // Positive is away from the user.
    function turnWheel(notches) {
        d.perform({ type: MouseActuator.Wheel, wheelType: MouseActuator.WheelVertical, wheel: notches })
    }

    function moveBy(right, up) {
        d.perform({ type: MouseActuator.Position, positionType: MouseActuator.PositionRelative, x: right, y: up })
    }

    function moveTo(screenX, screenY) {
        d.perform({ type: MouseActuator.Position, positionType: MouseActuator.PositionAbsolute,
                    x: screenX, y: screenY })
    }

    // A WindowType, for the window under the pointer.
    function operate(command) {
        d.perform({ type: MouseActuator.Window, windowType: command })
    }

    // Only one action waits at a time: an earlier one is carried out first.
    function after(milliseconds, action, done) {
        d.finishPending()
        d.pending = [action, done]
        d.delay.interval = milliseconds
        d.delay.start()
    }

    // Leaves nothing waiting and no button down.
    function finish() {
        while (busy)
            d.finishPending()
        letGo()
    }

    useSignal: false
    Component.onDestruction: finish()

    readonly property QtObject _private: QtObject {
        id: d

        property bool holding: false
        property var pending: null
        readonly property Timer delay: Timer { onTriggered: d.finishPending() }

        function prepare(which) {
            Object.assign(mouse, { type: MouseActuator.Button, buttonType: which })
        }

        function lift(which) {
            prepare(which)
            mouse.release()
        }

        function perform(operation) {
            Object.assign(mouse, operation)
            mouse.press()
        }

        function finishPending() {
            const steps = pending ?? []
            pending = null
            delay.stop()
            steps.filter(Boolean).forEach(step => step())
        }
    }
}
