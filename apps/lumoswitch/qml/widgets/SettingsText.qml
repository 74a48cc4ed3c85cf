import QtQuick 2.15
import UINative 1.0

Item {
    property alias text: label.text
    property alias color: label.color
    property alias tooltipText: tooltip.text
    readonly property alias hov: tooltip.hovered

    implicitWidth: label.implicitWidth
    implicitHeight: UINative.scaleY(30)

    SettingsInformation { id: label; anchors.fill: parent; wrapMode: Text.NoWrap; elide: Text.ElideRight }
    Tooltip { id: tooltip }
}
