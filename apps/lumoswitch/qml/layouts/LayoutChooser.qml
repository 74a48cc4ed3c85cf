import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import "../widgets" as Widgets

// The settings row that names a button's keyboard layout and opens the layout editor on it.
Widgets.CaptionRow {
    id: row

    property int layoutId: layoutsConf.defaultLayoutId
    // The editor, while it is open.
    readonly property QtObject editor: loader.item

    // The editor was closed with this layout checked.
    signal chosen(int id)

    function openEditor() {
        loader.source = "editor/LayoutEditor.qml"
        editor.targetStepping = keyboardStepping
        editor.parentWindow = Window.window
        editor.current = layoutId
        editor.open()
    }

    function saveEdits() {
        gridStorage.announceChanges(editor.opened)
        layoutsConf.changed = true
        layoutsConf.saveUserLayouts()
    }

    captionText: qsTr("Layout")

    Component.onDestruction: {
        if (editor)
            saveEdits()
    }

    Widgets.SettingsInformation {
        text: layoutsConf.getLayoutName(row.layoutId) ?? "undefined"
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Layout.fillWidth: true
    }

    Widgets.Button {
        diWidth: 80
        text: qsTr("Change")
        tooltipText: qsTr("Choose, copy or edit keyboard layouts")
        onClicked: row.openEditor()
    }

    Loader {
        id: loader

        visible: false
    }

    Connections {
        target: row.editor

        function onClosing(newId) {
            row.saveEdits()
            if (layoutsConf.changed && main.loadBackup === "")
                window.reportFailedSave()
            row.chosen(newId)
            main.config.markChanged()
            Qt.callLater(() => loader.source = "")
        }
    }
}
