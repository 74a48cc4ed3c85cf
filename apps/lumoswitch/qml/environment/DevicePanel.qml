import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../widgets" as Widgets

// One status row of the Device section.
RowLayout {
    id: row

    // The row's key: the MAC address of a gateway, for example.
    property string devName
    // Styled text, so whatever a device says of itself must be escaped.
    property string deviceState
    property bool showButtons: false
    property bool needsAuthentication: false

    signal closeWanted()

    function authenticationFailed() {
        authenticate.enabled = true
    }

    spacing: UINative.scaleX(12)
    onNeedsAuthenticationChanged: authenticate.enabled = true

    Widgets.SettingsInformation {
        text: row.deviceState
        textFormat: Text.StyledText
        Layout.fillWidth: true
        Layout.maximumWidth: Math.ceil(implicitWidth)
        Accessible.name: text.replace(/<br>/g, "\n").replace(/<[^>]*>/g, "")
    }

    Widgets.ImageButton {
        visible: row.showButtons
        source: "qrc:/gfx/iconmonstr-x-mark-5.svg"
        tooltipText: qsTr("Close")
        onClicked: row.closeWanted()
    }

    Widgets.Button {
        id: authenticate

        visible: row.needsAuthentication
        text: qsTr("Authenticate")
        onClicked: {
            enabled = false
            telldusControl.startAuthentication(row.devName)
        }
    }

    Item { Layout.fillWidth: true }
}
