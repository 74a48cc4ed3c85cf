import QtQuick 2.15
import "../panels" as Panels
import "../pointer" as Pointer
import "../widgets" as Widgets
import "settings"

// The key function's mode in which the button takes the current line into the communicator, to be edited there and
// typed back.
Panels.ActuatorMode {
    id: mode

    function pressed(event) {
        claim.press(event)
    }

    function released(event) {
        claim.release(event)
    }

    function open(text) {
        claim.open(panel.value("fullScreen"), text)
    }

    name: "fullScreen"
    title: qsTr("Full screen")
    onCurrentChanged: claim.cancel()

    controls: Widgets.ColumnLayout {
        LanguageRows { store: mode.panel; prefix: claim.prefix }
        InputRows { store: mode.panel; prefix: claim.prefix }
        ScanningRows { store: mode.panel; prefix: claim.prefix }
    }

    CommunicatorClaim {
        id: claim

        panel: mode.panel
        prefix: "fullScreen."
        speakOutput: false
        wakeFunction: () => mode.open("")
        onOpenWanted: line.start()
    }

    Pointer.LineCapture { id: line; onCaptured: mode.open(text) }
}
