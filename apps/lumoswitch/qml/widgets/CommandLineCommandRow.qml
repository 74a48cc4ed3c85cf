import QtQuick 2.15
import QtQuick.Layouts 1.15

// Shows a command line; a click copies it to the clipboard.
CaptionRow {
    id: row

    property alias executeText: field.text

    TextField {
        id: field
        readOnly: true
        tooltipText: row.tooltipText
        Layout.fillWidth: true
        Accessible.name: row.captionText
        // A new text puts the cursor at its end; a command that does not fit is to be read from its start.
        onTextChanged: cursorPosition = 0

        MouseArea {
            anchors.fill: parent
            onClicked: {
                field.forceActiveFocus()
                field.selectAll()
                field.copy()
            }
        }
    }
}
