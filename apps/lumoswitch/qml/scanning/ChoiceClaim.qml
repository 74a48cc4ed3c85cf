import QtQuick 2.15
import "choices.js" as Choices

// Turns a button's presses into the choice of one item: at once when a single item is active,
// through a shared scanning dialog when several are.
//
// Whenever nothing comes of a press, the actuator's `jobsDone` is emitted here. After `chosen`
// that is up to the panel, since only it knows when the item has been carried out.
WindowClaim {
    id: claim

    // The key of the configuration that says whether the dialog speaks the items' names.
    property string speakSetting
    // The choosing press only takes the item, and `chosen` follows when the switch is let go.
    property bool actsOnRelease: false

    signal opened()
    signal chosen(var item)

    function press(event, dialog, items) {
        if (event.repeat && (held || d.taken))
            return
        d.taken = null
        if (held) {
            const highlighted = heldWindow.item
            relinquish()
            d.take(highlighted)
            return
        }
        const active = Choices.activeItems(items)
        if (active.length > 1)
            d.open(dialog, items)
        else
            d.take(active[0])
    }

    function release(event) {
        if (event.repeat || !d.taken)
            return
        const item = d.taken
        d.taken = null
        d.deliver(item)
    }

    // Texts and hotkeys are shown as pictures as soon as one of them has a picture of its own.
    function textDialogFor(items) {
        return Choices.hasPictures(items) ? textImageStepDialog : textStepDialog
    }

    readonly property QtObject _choice: QtObject {
        id: d

        property var taken: null

        readonly property Connections mouseWatch: Connections {
            target: claim.heldWindow

            function onClickSelect(item) {
                if (!claim.held)
                    return
                claim.relinquish()
                d.deliver(item)
            }
        }

        function open(dialog, items) {
            if (claim.isTaken(dialog))
                console.log("Error: tried to use stepping while it was owned by someone else")
            if (!claim.acquire(dialog))
                return
            dialog.items = Array.from(items)
            dialog.speaks = main.config.root[claim.speakSetting] === true
            dialog.configure(main.config.root.stepping)
            dialog.popup()
            claim.opened()
        }

        function take(item) {
            if (item && claim.actsOnRelease)
                taken = item
            else
                deliver(item)
        }

        // The item may have been switched off or deleted in the settings while it was on offer.
        function deliver(item) {
            if (item && item.active)
                claim.chosen(item)
            else
                claim.actuator.jobsDone()
        }
    }
}
