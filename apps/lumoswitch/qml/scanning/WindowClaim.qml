import QtQuick 2.15
import Buttons 1.0

// One panel's hold on a shared window, of which there is a single instance for all buttons.
//
// The window needs an `owner` property and `close()`. The claim lasts until the window sets its
// owner back to null, and never outlives the panel, the button or the button's present function.
QtObject {
    id: claim

    property QtObject button
    property QtObject actuator
    // The button's rules that are lifted while the claim lasts.
    property int flags: ButtonModel.BypassPressDelay
    // Whether the window's giving itself up is reported as the actuator's `jobsDone`.
    property bool reportsJobsDone: true

    readonly property QtObject heldWindow: d.window
    readonly property bool held: d.window !== null

    // The claim is over, for whatever reason.
    signal ended()

    function isTaken(target) {
        return !!target.owner && target.owner !== claim
    }

    // Takes the window if it can be had. A refusal is reported as `jobsDone`.
    function acquire(target) {
        if (d.window === target)
            return true
        if (isTaken(target) || !mayOpen(target)) {
            actuator.jobsDone()
            return false
        }
        cancel()
        target.owner = claim
        d.window = target
        if (button)
            button.flags |= flags
        return true
    }

    // Gives the window back and closes it. The job goes on: its end is the caller's to report.
    function relinquish() {
        const target = d.window
        if (!target)
            return
        d.forget()
        target.owner = null
        target.close()
        ended()
    }

    // Gives the window back with nothing left to do.
    function cancel() {
        if (!held)
            return
        relinquish()
        d.reportDone()
    }

    // The communicator covers the screen, so nothing but its own panels may open while it is shown.
    function mayOpen(target) {
        return !switchContainer.checkFullscreen() || target.insideCommunicator === true
    }

    Component.onDestruction: relinquish()

    readonly property QtObject _private: QtObject {
        id: d

        property QtObject window
        readonly property QtObject buttonFunction: claim.button ? claim.button.actuator : null

        readonly property Connections ownerWatch: Connections {
            target: d.window

            function onOwnerChanged() {
                // A handler that changes its own target is still called until the next event.
                if (!d.window || d.window.owner === claim)
                    return
                d.forget()
                claim.ended()
                if (claim.reportsJobsDone)
                    d.reportDone()
            }
        }

        function forget() {
            window = null
            if (claim.button)
                claim.button.flags &= ~claim.flags
        }

        function reportDone() {
            if (claim.actuator)
                claim.actuator.jobsDone()
        }

        // From now on the presses go elsewhere, and nobody could finish what the window shows.
        onButtonFunctionChanged: claim.cancel()
    }
}
