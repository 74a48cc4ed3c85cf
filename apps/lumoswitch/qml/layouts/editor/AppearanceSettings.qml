import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../widgets" as Widgets
import "../nodes.js" as Nodes

// How a cell looks.
NodeSettings {
    id: settings

    title: qsTr("Appearance settings")

    Widgets.ComboBoxRow {
        captionText: qsTr("Type")
        model: [qsTr("Text"), qsTr("2 lines"), qsTr("Function"), qsTr("Image")]
        currentIndex: Nodes.keyboardKinds.indexOf(preview.kind)
        onActivated: settings.set(settings.layout.appr, "name", Nodes.keyboardKinds[index])
    }

    Widgets.ColorRow {
        captionText: qsTr("Color")
        pickedColor: settings.layout.color || interfaceConfig.fillColor
        onColorChosen: settings.set(settings.layout, "color", newColor)
    }

    Widgets.ColorRow {
        visible: preview.kind !== "image"
        captionText: qsTr("Text color")
        pickedColor: settings.layout.textColor || interfaceConfig.textColor
        onColorChosen: settings.set(settings.layout, "textColor", newColor)
    }

    Widgets.Button {
        text: qsTr("Reset colors")
        onClicked: {
            settings.layout.color = ""
            settings.set(settings.layout, "textColor", "")
        }
    }

    Loader {
        // Lets the rows line their captions up with those above.
        readonly property real captionWidth: settings.captionWidth
        readonly property real widestCaption: 0

        sourceComponent: preview.item ? preview.item.editor : null
        Layout.fillWidth: true
    }

    Preview {
        id: preview

        visible: false
        layout: settings.layout
    }

    Connections {
        target: preview.item

        function onEdited() {
            settings.edited()
        }
    }
}
