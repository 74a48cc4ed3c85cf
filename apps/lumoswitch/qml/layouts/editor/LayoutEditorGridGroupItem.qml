import QtQuick 2.15
import ".." as Layouts
import "../../widgets" as Widgets

LayoutEditorGridItem {
    id: preview

    readonly property alias captions: pair
    property real lowerPoints: 16

    implicitWidth: pair.implicitWidth
    implicitHeight: pair.implicitHeight

    editor: Widgets.ColumnLayout {
        Widgets.TextFieldRow {
            captionText: qsTr("Upper text")
            text: preview.captionOf("upper")
            onTextEdited: preview.setAppr("upper", text)
        }

        Widgets.TextFieldRow {
            captionText: qsTr("Lower text")
            text: preview.captionOf("lower")
            onTextEdited: preview.setAppr("lower", text)
        }
    }

    Layouts.CaptionPair {
        id: pair

        appr: preview.appr
        color: preview.textColor
        upper.font.pointSize: 16
        lower.font.pointSize: preview.lowerPoints
    }
}
