import QtQuick 2.15
import Buttons 1.0
import "../panels" as Panels
import "../widgets" as Widgets
import "defaults.js" as Defaults
import "settings"

// The button opens the communicator in speak mode and scans it.
Panels.ActuatorPanel {
    id: panel

    readonly property int alarmFunction: 6

    // The board's alarm sounds like the button's own.
    function open() {
        claim.open(main.cloneAndMerge(config, { alarm: sibling(alarmFunction).config }))
    }

    title: qsTr("Communicator")
    tooltipText: qsTr("Communication")
    icon: "qrc:/gfx/030090-audio.svg"
    functionNumber: 5
    settingsKey: "communicatorActuator"
    defaults: Defaults.forButton()

    actuator: CommunicatorActuator {
        onPressed: claim.press(event)
        onReleased: claim.release(event)
    }

    controls: Widgets.ColumnLayout {
        LanguageRows { store: panel }
        Widgets.ConfigCheckBox {
            store: panel; key: "cleanOnSpeak"
            text: qsTr("Remove text on speak"); tooltipText: interfaceConfig.removeOnSpeakTooltip
        }
        Widgets.ConfigCheckBox {
            store: panel; key: "alarm.showAlarm"
            text: qsTr("Show alarm button"); tooltipText: interfaceConfig.showAlarmTooltip
        }
        ExitCodeRows { store: panel }
        InputRows { store: panel }
        ScanningRows { store: panel }
    }

    CommunicatorClaim { id: claim; panel: panel; wakeFunction: () => panel.open(); onOpenWanted: panel.open() }
}
