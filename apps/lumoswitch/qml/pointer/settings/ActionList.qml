import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import UINative 1.0
import "../../panels" as Panels
import "../../widgets" as Widgets

// One list of dwell actions, whose rows can be selected and reordered.
ColumnLayout {
    id: column

    property alias title: heading.text
    property ListModel list
    property int selectedIndex: -1
    // The rows that the pop-up shows first.
    property int firstMarked: 0
    property int markedCount: 0
    readonly property real rowHeight: UINative.scaleY(34)

    signal selected(int index)

    function move(from, to) {
        list.move(from, to, 1)
        main.config.markChanged()
        selected(to)
    }

    // Both lists get the same share of the width, whatever they hold.
    Layout.preferredWidth: 1
    Layout.fillWidth: true

    Widgets.SettingsCaption { id: heading; elide: Text.ElideRight; Layout.fillWidth: true; Layout.minimumWidth: 0 }

    Rectangle {
        implicitHeight: 10 * column.rowHeight + 2
        border.color: interfaceConfig.disabled
        Layout.fillWidth: true

        ListView {
            id: view

            anchors { fill: parent; margins: 1 }
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: column.list
            T.ScrollBar.vertical: Widgets.ScrollBar { id: bar }

            delegate: T.ItemDelegate {
                id: row

                required property int index
                required property string name
                required property string image

                width: view.width
                rightPadding: bar.width
                height: column.rowHeight
                text: name
                highlighted: index === column.selectedIndex
                activeFocusOnTab: true
                onClicked: column.selected(index)

                background: Rectangle {
                    color: row.highlighted ? interfaceConfig.selectedTab : "transparent"
                    border { color: interfaceConfig.focusColor; width: row.highlighted ? 2 : 0 }

                    InitialMark {
                        anchors.fill: parent
                        visible: row.index >= column.firstMarked && row.index < column.firstMarked + column.markedCount
                    }
                }

                contentItem: RowLayout {
                    spacing: UINative.scaleX(4)

                    Panels.OrderArrows { index: row.index; count: view.count; onMoved: column.move(row.index, to) }
                    Widgets.Icon {
                        source: row.image
                        size: UINative.scaleY(26)
                        Layout.preferredWidth: size
                        Layout.preferredHeight: size
                    }
                    Widgets.SettingsInformation {
                        text: row.name
                        textFormat: Text.PlainText
                        font: UINative.listLabelFont
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                }

                Widgets.FocusFrame {}
            }
        }
    }

    onSelectedIndexChanged: {
        if (selectedIndex >= 0)
            view.positionViewAtIndex(selectedIndex, ListView.Contain)
    }
}
