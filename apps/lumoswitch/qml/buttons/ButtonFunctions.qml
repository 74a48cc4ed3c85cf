import "../alarm" as Alarms
import "../commands" as Commands
import "../communicator" as Communicator
import "../environment" as Environment
import "../mouse" as Mouse
import "../panels" as Panels
import "../widgets" as Widgets

// The functions that a button can have, in the order of their tabs.
Widgets.ButtonPanelStack {
    readonly property var panels: Array.from(children)

    // The panel of the function that the command line calls `functionNumber`, or null.
    function panelFor(functionNumber) {
        return panels.find(panel => panel.functionNumber === functionNumber) ?? null
    }

    KeyActuatorPanel {}

    Mouse.MouseActuatorPanel {}

    Panels.TextActuatorPanel {}

    Panels.HotKeyActuatorPanel {}

    Panels.FavoriteActuatorPanel {}

    Environment.DeviceActuatorPanel {}

    Communicator.CommunicatorActuatorPanel {}

    Alarms.AlarmActuatorPanel {}

    Commands.MetaActuatorPanel {}

    Commands.AllInOneActuatorPanel {}
}
