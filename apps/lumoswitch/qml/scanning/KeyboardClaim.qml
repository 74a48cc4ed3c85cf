import QtQuick 2.15
import Buttons 1.0

// Drives the shared on-screen keyboard with one button.
WindowClaim {
    flags: ButtonModel.BypassPressDelay | ButtonModel.BypassRepress

    function press(event, settings, layoutId) {
        if (!held) {
            // A switch that is still held after choosing a key must not open the keyboard again.
            if (event.repeat || !acquire(keyboardStepping))
                return
            keyboardStepping.configure(settings, layoutId)
        }
        keyboardStepping.input(event)
    }

    function release(event) {
        if (held)
            keyboardStepping.input(event)
        else
            actuator.jobsDone()
    }
}
