import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import UINative 1.0
import "../../widgets" as Widgets

// A list of the phrase editor, with its buttons beside it. The selected row's text can be edited in place.
RowLayout {
    id: list

    default property alias buttons: buttonColumn.data
    // Each is {id, text, source}.
    property var rows: []
    property int currentIndex: -1
    // When set, the identifiers of the rows that are highlighted instead of the selected one.
    property var marks: null
    property bool showsPictures: false
    property bool selectable: true
    property bool editing: false

    signal clicked(int index)
    signal pictureClicked(int index)
    signal textEdited(string text)

    function pictureOf(source) {
        return !source ? "qrc:/gfx/noImage.png" : source.includes("file:///") ? source : "image://gfx/" + source
    }

    function revealCurrent() {
        if (currentIndex >= 0 && currentIndex < rows.length)
            area.contentY = Math.min(currentIndex * column.rowHeight,
                                     Math.max(area.contentY, (currentIndex + 1) * column.rowHeight - area.height))
    }

    spacing: UINative.scaleX(8)
    onCurrentIndexChanged: {
        editing = false
        revealCurrent()
    }

    Rectangle {
        implicitHeight: UINative.scaleY(200)
        border.color: interfaceConfig.disabled
        Layout.fillWidth: true
        Layout.fillHeight: true

        Widgets.ScrollArea {
            id: area

            anchors { fill: parent; margins: 1 }
            contentHeight: list.rows.length * column.rowHeight
            onContentHeightChanged: returnToBounds()

            Column {
                id: column

                readonly property real rowHeight: UINative.scaleY(list.showsPictures ? 54 : 34)

                enabled: list.selectable

                Repeater { model: list.rows.length; delegate: rowComponent }
            }
        }
    }

    ColumnLayout {
        id: buttonColumn

        spacing: UINative.scaleY(4)
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: false
        Layout.minimumWidth: UINative.scaleX(200)
    }

    Component {
        id: rowComponent

        T.AbstractButton {
            id: row

            required property int index
            readonly property var entry: list.rows[index] ?? { text: "", source: "" }
            readonly property bool current: index === list.currentIndex
            readonly property bool highlighted: list.marks ? list.marks.includes(entry.id) : current

            width: area.availableWidth
            height: column.rowHeight
            leftPadding: UINative.scaleX(8) + (list.showsPictures ? picture.x + picture.width : 0)
            text: entry.text
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.ListItem
            Accessible.selected: highlighted
            onClicked: list.clicked(index)

            background: Rectangle {
                color: row.highlighted ? interfaceConfig.stepping.highlight.fill
                                       : row.hovered ? interfaceConfig.hoverFill : "white"
            }

            contentItem: Widgets.SettingsInformation {
                text: row.text
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }

            Widgets.FocusFrame {}

            Widgets.ImageButton {
                id: picture

                anchors.verticalCenter: parent.verticalCenter
                x: UINative.scaleX(4)
                visible: list.showsPictures
                active: !list.marks
                size: UINative.scaleY(50) - 2 * padding
                source: list.showsPictures ? list.pictureOf(row.entry.source) : ""
                tooltipText: interfaceConfig.targetImageTooltip
                onClicked: list.pictureClicked(row.index)
            }

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                x: row.leftPadding - UINative.scaleX(6)
                width: row.width - x - UINative.scaleX(2)
                active: row.current && list.editing

                sourceComponent: Widgets.TextField {
                    font: UINative.widgetLabelFont
                    onTextEdited: list.textEdited(text)
                    onAccepted: list.editing = false
                }

                onLoaded: {
                    item.text = row.text
                    item.selectAll()
                    item.forceActiveFocus()
                }
            }
        }
    }
}
