import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import Buttons 1.0
import UINative 1.0
import "../widgets" as Widgets

// The head of a button's panel: whether it is pressed, its name, and its settings and removal.
Widgets.ConfirmRow {
    id: title

    required property ButtonModel button
    property bool renaming: false

    signal settingsWanted()

    messageText: qsTr("Remove button?")
    acceptText: qsTr("Yes")
    cancelText: qsTr("No")
    Layout.minimumHeight: interfaceConfig.controlHeight
    onConfirmed: {
        main.config.markChanged()
        // The removal takes this row with it.
        Qt.callLater(buttons.remove, button)
    }

    Rectangle {
        implicitWidth: UINative.scaleY(20)
        implicitHeight: implicitWidth
        radius: width / 2
        color: title.button.pressed ? "red" : "steelblue"
    }

    T.Button {
        id: name

        visible: !title.renaming
        text: title.button.displayName
        implicitHeight: interfaceConfig.controlHeight
        Layout.fillWidth: true
        onClicked: {
            nameField.text = text
            title.renaming = true
            nameField.selectAll()
            nameField.forceActiveFocus()
        }

        contentItem: Text {
            text: name.text
            textFormat: Text.PlainText
            font: UINative.settingsTitleFont
            color: interfaceConfig.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        Widgets.FocusFrame {}
        Widgets.Tooltip { text: qsTr("Press to rename this button") }
    }

    Widgets.TextField {
        id: nameField

        visible: title.renaming
        font: UINative.widgetLabelFont
        Layout.fillWidth: true
        Accessible.name: qsTr("Press to rename this button")
        onEditingFinished: {
            if (!title.renaming)
                return
            title.renaming = false
            focus = false
            title.button.displayName = text
            main.config.markChanged()
        }
    }

    Widgets.ImageButton {
        source: "qrc:/gfx/iconmonstr-gear-9.svg"
        size: UINative.scaleY(24)
        tooltipText: qsTr("General settings for this button")
        onClicked: title.settingsWanted()
    }

    Widgets.ImageButton {
        source: "qrc:/gfx/iconmonstr-x-mark-5.svg"
        size: UINative.scaleY(24)
        tooltipText: qsTr("Remove this button")
        onClicked: title.ask()
    }
}
