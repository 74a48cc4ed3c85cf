import QtQuick 2.15
import "../../widgets" as Widgets
import "../captions.js" as Captions
import "editing.js" as Editing

// What a cell is called, says, types and does. A layout has the name alone.
NodeSettings {
    id: settings

    property bool nameOnly: false
    readonly property bool isGroup: Editing.itemCount(layout) > 0
    readonly property var functions: [
        { value: "", label: qsTr("None") },
        { value: "cursorSelectBack", label: qsTr("Cursor, Select back") },
        { value: "cursorSelectForward", label: qsTr("Cursor, Select forward") },
        { value: "cursorSelectLine", label: qsTr("Cursor, Select line") },
        { value: "cursorClearSelection", label: qsTr("Cursor, Clear selection") },
        { value: "windowCut", label: qsTr("Window, Cut") },
        { value: "windowCopy", label: qsTr("Window, Copy") },
        { value: "windowPaste", label: qsTr("Window, Paste") },
        { value: "windowUndo", label: qsTr("Window, Undo") },
        { value: "windowRedo", label: qsTr("Window, Redo") },
        { value: "windowMaximize", label: qsTr("Window, Maximize") },
        { value: "windowMinimize", label: qsTr("Window, Minimize") },
        { value: "windowRestore", label: qsTr("Window, Restore") },
        { value: "windowClose", label: qsTr("Window, Close") },
        { value: "windowDesktop", label: qsTr("Window, Show desktop") }
    ]

    signal renamed()

    title: qsTr("Content settings")

    Widgets.TextFieldRow {
        captionText: qsTr("Name")
        text: settings.layout.name || ""
        onTextEdited: {
            settings.set(settings.layout, "name", text)
            settings.renamed()
        }
    }

    Widgets.ColumnLayout {
        visible: !settings.nameOnly

        Widgets.TextFieldRow {
            captionText: qsTr("Speech")
            text: Captions.inLanguage(settings.layout.speech, localeConfig.root.current)
            onTextEdited: settings.set(settings.layout, "speech", text)
        }

        KeyRows {
            keyCaption: qsTr("Key")
            codesCaption: qsTr("Unicode")
            key: settings.layout.key || ""
            onEdited: settings.set(settings.layout, "key", newKey)
        }

        KeyRows {
            visible: !settings.isGroup
            keyCaption: qsTr("Alt key")
            codesCaption: qsTr("Alt Unicode")
            key: settings.layout.altKey || ""
            onEdited: settings.set(settings.layout, "altKey", newKey)
        }

        Widgets.ComboBoxRow {
            captionText: qsTr("Function")
            model: settings.functions.map(entry => entry.label)
            currentIndex: settings.functions.findIndex(
                              entry => entry.value === (settings.layout["function"] || ""))
            onActivated: {
                Editing.setFunction(settings.layout, settings.functions[index].value)
                settings.edited()
            }
        }

        Widgets.RadioButtonContainer {
            visible: !settings.isGroup
            showFrame: false
            currentIndex: settings.layout.speak === true ? 1 : 0
            onActivated: settings.set(settings.layout, "speak", index === 1)

            Widgets.RadioButton { text: qsTr("Write") }
            Widgets.RadioButton { text: qsTr("Speak") }
        }

        Widgets.CheckBox {
            visible: settings.isGroup
            text: qsTr("Keep open in communicator")
            checked: settings.layout.keepOpen === true
            onToggled: settings.set(settings.layout, "keepOpen", checked)
        }
    }
}
