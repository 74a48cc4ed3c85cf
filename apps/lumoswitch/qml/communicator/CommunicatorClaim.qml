import QtQuick 2.15
import Buttons 1.0
import "../scanning" as Scanning
import "defaults.js" as Defaults

// A button's hold on the communicator: a release asks for it, and every later press and release scans it.
Scanning.WindowClaim {
    id: claim

    required property QtObject panel
    // What comes before the communicator's keys in the panel's settings.
    property string prefix
    property bool speakOutput: true
    // The next release ends the press that closed the communicator.
    property bool firstUp: false
    // What opens it again after sleep, for as long as this claim exists.
    property var wakeFunction: null

    // The moment to call open().
    signal openWanted()

    function press(event) {
        if (event.repeat)
            return
        firstUp = false
        if (held)
            fullScreenGrid.buttonPress()
    }

    function release(event) {
        if (event.repeat)
            return
        if (held)
            fullScreenGrid.buttonRelease()
        else if (firstUp)
            firstUp = false
        else if (switchContainer.allowFullscreenToOpen())
            openWanted()
        else
            actuator.jobsDone()
    }

    // Without a `text`, the message that was left in the communicator comes back.
    function open(settings, text) {
        if (!acquire(fullScreenGrid))
            return
        fullScreenGrid.wakeFunction = wakeFunction
        fullScreenGrid.textToPlace = text
        fullScreenGrid.showGrid(settings, layoutsConf.getLayoutById(Defaults.layoutId), speakOutput, claim)
    }

    button: panel.button
    actuator: panel.actuator
    flags: ButtonModel.BypassRepress

    onEnded: firstUp = true

    Component.onDestruction: {
        if (fullScreenGrid && fullScreenGrid.wakeFunction === wakeFunction)
            fullScreenGrid.wakeFunction = null
    }

    readonly property Connections _closeWatch: Connections {
        target: claim.heldWindow
        function onClosing() { fullScreenGrid.storeChoices(claim.panel, claim.prefix) }
    }
}
