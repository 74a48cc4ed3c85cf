import QtQuick 2.15
import QtQml 2.15
import QtQuick.Window 2.15
import "../../widgets" as Widgets
import "unicode.js" as Unicode

// The text that a cell types, to be edited as it is, by its codes, or with the character picker.
Widgets.ColumnLayout {
    id: rows

    property string key
    property alias keyCaption: keyRow.captionText
    property alias codesCaption: codesRow.captionText

    signal edited(string newKey)

    Widgets.TextFieldRow {
        id: keyRow

        text: rows.key
        onTextEdited: rows.edited(text)

        Widgets.IconButton {
            source: "qrc:/gfx/letters.svg"
            tooltipText: qsTr("Pick a character for %1").arg(rows.keyCaption)
            onClicked: {
                picker.active = true
                picker.item.open()
            }
        }
    }

    Widgets.TextFieldRow {
        id: codesRow

        onTextEdited: rows.edited(Unicode.fromEscapes(text))

        // A code that is half typed must not be rewritten under the user's hands.
        Binding on text {
            when: !codesRow.field.activeFocus
            value: Unicode.toEscapes(rows.key)
            restoreMode: Binding.RestoreNone
        }
    }

    Loader {
        id: picker

        active: false
        visible: false

        sourceComponent: EditorWindow {
            id: pickerWindow

            transientParent: rows.Window.window
            title: qsTr("Unicode characters")
            width: table.implicitWidth + 2 * contentHolder.anchors.margins
            height: table.implicitHeight

            content: LayoutEditorUnicodeTable {
                id: table

                onSelected: {
                    rows.edited(rows.key + String.fromCharCode(character.code))
                    pickerWindow.hide()
                }
            }
        }
    }
}
