import QtQuick 2.15
import "../../widgets" as Widgets

KindRows {
    id: editor

    Widgets.TextFieldRow {
        captionText: qsTr("Command")
        tooltipText: qsTr("Command to be send to PerseoCmd.exe. This can be found from BJ Control software")
        text: editor.target.command
        field.backgroundColor: editor.target.hasValidCommand ? "white" : "#f98989"
        onTextEdited: main.config.markChanged()
        onEditingFinished: editor.target.command = text
    }
}
