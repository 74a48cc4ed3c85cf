import QtQuick 2.15
import "../../scanning" as Scanning
import "../../widgets" as Widgets

LayoutEditorGridItem {
    id: preview

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    editor: Widgets.ColumnLayout {
        Widgets.TextFieldRow {
            captionText: qsTr("Text")
            text: preview.captionOf("text")
            onTextEdited: preview.setAppr("text", text)
        }
    }

    Scanning.ScanningText {
        id: label

        text: preview.captionOf("text")
        color: preview.textColor
        font.pointSize: 20
    }
}
