import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0

// A caption followed by the row's children. In a ColumnLayout of this folder the captions line up.
RowLayout {
    id: row

    property alias captionText: label.text
    readonly property alias caption: label
    property real minimumCaptionWidth: UINative.settingLabelWidth
    property string tooltipText

    spacing: UINative.scaleX(8)

    SettingsCaption {
        id: label
        visible: text !== ""
        Layout.preferredWidth: Math.max(row.minimumCaptionWidth, (row.parent && row.parent.captionWidth) || 0)
    }
}
