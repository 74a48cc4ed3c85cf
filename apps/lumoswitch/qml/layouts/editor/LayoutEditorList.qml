import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../../widgets" as Widgets

// The editor's first page: every keyboard layout, of which one is checked.
Widgets.ScrollArea {
    id: list

    property alias model: rows.model
    property int current

    signal checked(int layoutId)
    signal copy(int layoutId)
    signal edit(int layoutId)
    signal remove(int layoutId)

    component Choice: Widgets.CheckBox {
        font.family: UINative.widgetLabelFont.family
        font.pointSize: 11
        // One layout is always checked: it loses its mark only to another.
        nextCheckState: () => Qt.Checked
        Layout.fillWidth: true
    }

    contentHeight: column.height

    ColumnLayout {
        id: column

        width: list.availableWidth
        spacing: UINative.scaleY(6)

        Choice {
            text: qsTr("Default")
            checked: list.current === layoutsConf.defaultLayoutId
            onClicked: list.checked(layoutsConf.defaultLayoutId)
        }

        Repeater {
            id: rows

            RowLayout {
                Choice {
                    text: model.name
                    checked: list.current === model.layoutID
                    onClicked: list.checked(model.layoutID)
                }

                Widgets.IconButton {
                    visible: !model.readOnly
                    source: "qrc:/gfx/iconmonstr-x-mark-5.svg"
                    tooltipText: qsTr("Delete %1").arg(model.name)
                    onClicked: list.remove(model.layoutID)
                }

                Widgets.IconButton {
                    source: "qrc:/gfx/iconmonstr-copy-13.svg"
                    tooltipText: qsTr("Copy %1").arg(model.name)
                    onClicked: list.copy(model.layoutID)
                }

                Widgets.IconButton {
                    visible: !model.readOnly
                    source: "qrc:/gfx/edit.svg"
                    tooltipText: qsTr("Edit %1").arg(model.name)
                    onClicked: list.edit(model.layoutID)
                }
            }
        }
    }
}
