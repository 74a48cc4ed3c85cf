import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../panels" as Panels
import "../scanning/choices.js" as Choices
import "../widgets" as Widgets

// Lists a button's targets in their order or, while they are being selected, the whole device list.
Column {
    id: selection

    required property QtObject actuator
    property bool selecting: false

    function setSelected(target, selected) {
        if (selected)
            actuator.addById(target.targetId)
        else
            actuator.removeTarget(target.targetId)
        main.config.markChanged()
    }

    // The rows are rebuilt by this, so it is not they who carry it out.
    function swap(first, second) {
        actuator.swap(first, second)
        main.config.markChanged()
    }

    spacing: UINative.scaleY(2)

    Widgets.Button {
        text: selection.selecting ? qsTr("Selection done") : qsTr("Select devices")
        onClicked: selection.selecting = !selection.selecting
    }

    Repeater {
        id: rows

        model: selection.selecting ? deviceListManager.targets : selection.actuator.targets

        RowLayout {
            id: row

            required property int index
            readonly property QtObject target: rows.model[index]

            width: selection.width
            height: UINative.scaleY(33)
            spacing: UINative.scaleX(4)

            Widgets.CheckBox {
                visible: selection.selecting
                checked: selection.actuator.targets.includes(row.target)
                rightPadding: 0
                Accessible.name: row.target.name
                onToggled: selection.setSelected(row.target, checked)
            }

            Panels.OrderArrows {
                visible: !selection.selecting
                index: row.index
                count: rows.count
                onMoved: selection.swap(index, to)
            }

            Widgets.Icon {
                size: UINative.scaleY(30)
                source: Choices.sizedPicture(row.target.image, size)
                Layout.preferredWidth: size
                Layout.preferredHeight: size
            }

            Widgets.SettingsInformation {
                text: row.target.name
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Widgets.Button {
                visible: !selection.selecting
                diWidth: 100
                text: qsTr("Send signal")
                onClicked: selection.actuator.executeTarget(row.target)
            }
        }
    }
}
