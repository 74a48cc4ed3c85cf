import QtQuick 2.15
import "../scanning" as Scanning

// A function over a list of items. A press carries out the only active item, or starts the scanning of several.
ActuatorPanel {
    id: panel

    property var items: []
    // The property by which a command line names an item.
    property string identifiedBy: "targetId"
    // Without one, the dialog for texts or the one for pictures, as the items require.
    property QtObject dialog
    property alias speakSetting: choice.speakSetting

    signal perform(var item)

    function carryOut(identifier) {
        actuator.jobsDone()
        for (const item of items.filter(each => each[identifiedBy] === identifier))
            perform(item)
    }

    Scanning.ChoiceClaim {
        id: choice
        button: panel.button
        actuator: panel.actuator
        onChosen: panel.carryOut(item[panel.identifiedBy])
    }

    Connections {
        target: panel.actuator

        function onPressed(event) {
            choice.press(event, panel.dialog ?? choice.textDialogFor(panel.items), panel.items)
        }

        function onExecuteExternal(givenId) { panel.carryOut(givenId) }
    }
}
