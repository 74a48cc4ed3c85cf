import QtQuick 2.15
import Buttons 1.0
import UINative 1.0
import "keynames.js" as KeyNames

// A field in which a key is chosen by pressing it.
FocusScope {
    id: field

    property string text: qsTr("Press a key")
    // A virtual-key code instead when `isScanCode` is false.
    property int scanCode: 0
    property bool isScanCode: true
    property int lastEventKey: Qt.Key_Escape
    property string tooltipText
    // The function whose key is chosen here, if it is a button's.
    property Actuator actuator: null
    readonly property alias containsMouse: tooltip.hovered

    // A key was captured; `flags` are the keyboard modifiers that were held with it.
    signal changed(int flags)

    function setFieldText(key) {
        text = KeyNames.nameOf(key) || qsTr("Press a key")
        if (key in KeyNames.virtualKeys) {
            scanCode = KeyNames.virtualKeys[key]
            isScanCode = false
        }
    }

    function capture(key, code, modifiers) {
        scanCode = code
        isScanCode = true
        if (code === 0) {
            text = qsTr("Error")
            return
        }
        setFieldText(key)
        lastEventKey = key
        changed(modifiers)
    }

    function clear() {
        text = qsTr("Press a key")
        scanCode = 0
        isScanCode = true
    }

    implicitWidth: Math.max(UINative.scaleX(120), label.implicitWidth + UINative.scaleX(16))
    implicitHeight: UINative.scaleY(35)
    Accessible.role: Accessible.HotkeyField
    Accessible.name: text
    Accessible.description: tooltipText
    Accessible.onPressAction: forceActiveFocus()

    // Escape, too, is a key to choose, and must not close the pop-up around the field.
    Keys.onShortcutOverride: event.accepted = true
    Keys.onPressed: {
        event.accepted = true
        capture(event.key, KeyCodes.scanCodeOf(event.nativeScanCode), event.modifiers)
    }

    FieldBackground {
        anchors.fill: parent
        border.width: field.activeFocus ? 2 : 1
    }

    SettingsInformation {
        id: label
        anchors.fill: parent
        text: field.text
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }

    MouseArea { anchors.fill: parent; onClicked: field.forceActiveFocus() }
    Tooltip { id: tooltip; text: field.tooltipText }

    // Someone who tries the switch out is not choosing a key, least of all the NumLock that is sent around a chord.
    Connections {
        target: field.actuator

        function onPressed() { field.focus = false }
    }
}
