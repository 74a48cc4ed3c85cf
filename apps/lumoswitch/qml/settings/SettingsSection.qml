import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../widgets" as Widgets

// A collapsing title with the content that it opens.
ColumnLayout {
    default property alias content: body.data
    property alias title: heading.title
    property alias image: heading.image
    property alias collapsed: heading.collapsed

    spacing: UINative.scaleY(7)

    Widgets.CollapsingTitle { id: heading; indicator.visible: true; Layout.fillWidth: true }

    Widgets.ColumnLayout {
        id: body
        visible: !heading.collapsed
        Layout.leftMargin: UINative.scaleX(10)
    }

    Widgets.SettingsPanelColumnDivider { visible: !heading.collapsed }
}
