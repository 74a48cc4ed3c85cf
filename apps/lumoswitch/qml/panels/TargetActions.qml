import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../widgets" as Widgets

// The rows that end the settings of a TargetList's open target.
Widgets.ColumnLayout {
    id: actions

    required property TargetList list
    property alias command: commandRow.executeText
    property string defaultImage: "image://gfx/Ab.svg"
    property bool removable: true

    Widgets.CommandLineCommandRow {
        id: commandRow
        captionText: qsTr("Use this")
    }

    RowLayout {
        Widgets.Button {
            text: qsTr("Clear picture")
            Layout.fillWidth: true
            onClicked: {
                actions.list.openTarget.image = actions.defaultImage
                main.config.markChanged()
            }
        }

        Widgets.Button {
            visible: actions.removable
            text: qsTr("Remove")
            Layout.fillWidth: true
            onClicked: actions.list.removeOpenTarget()
        }
    }
}
