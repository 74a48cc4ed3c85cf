import QtQuick 2.15
import QtQuick.Window 2.15
import "../../widgets" as Widgets
import "unicode.js" as Unicode

// The text that a cell types, to be edited as it is, by its codes, or with the character picker.
Widgets.ColumnLayout {
    id: rows

    property string key
    property alias keyCaption: keyRow.captionText
    property alias codesCaption: codesRow.captionText
    // Built when it is first asked for.
    readonly property QtObject picker: loader.item

    signal edited(string newKey)

    function showCodes() {
        codesRow.text = Unicode.toEscapes(key)
    }

    // A code that is half typed must not be rewritten under the user's hands.
    onKeyChanged: {
        if (Unicode.fromEscapes(codesRow.text) !== key)
            showCodes()
    }

    Widgets.TextFieldRow {
        id: keyRow

        text: rows.key
        onTextEdited: rows.edited(text)

        Widgets.IconButton {
            source: "qrc:/gfx/letters.svg"
            tooltipText: qsTr("Pick a character for %1").arg(rows.keyCaption)
            onClicked: {
                loader.active = true
                rows.picker.open()
            }
        }
    }

    Widgets.TextFieldRow {
        id: codesRow

        onTextEdited: rows.edited(Unicode.fromEscapes(text))
        onEditingFinished: rows.showCodes()
    }

    Loader {
        id: loader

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
