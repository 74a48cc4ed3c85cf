import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0
import "../widgets" as Widgets

// Sends the user to the gateway's own page, where this program is approved. It is gone once answered.
Widgets.MessageWindow {
    id: dialog

    property string aUrl
    property string targetMac
    property var okFunction
    property var cancelFunction
    // The address comes from the network. Of any other kind, it could open a file or start a program.
    readonly property bool isWebAddress: /^https?:\/\/\S+$/i.test(aUrl)

    // The address holds a token, and so stays out of the log.
    function log(line) {
        console.log("Tellstick authentication: " + line)
    }

    function openAddress() {
        if (!isWebAddress)
            log("refused to open an address that is neither http nor https")
        else if (!Qt.openUrlExternally(aUrl))
            log("the browser could not be started")
    }

    title: qsTr("Authenticate Tellstick %1").arg(targetMac)
    // Not on top: the browser must be able to cover it.
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    minimumWidth:
        Math.min(Math.max(UINative.scaleX(620), address.implicitWidth + UINative.scaleX(100)), 0.9 * screen.width)
    font { family: UINative.widgetLabelFont.family; pointSize: 14 }
    question: true
    text: qsTr("Authentication needed at:")
    answers: [qsTr("OK"), qsTr("Cancel")]

    onAnswered: {
        log(index === 0 ? "accepted" : "cancelled")
        const reaction = index === 0 ? okFunction : cancelFunction
        reaction(targetMac)
        destroy()
    }

    details: [
        T.Button {
            width: parent.width
            height: address.implicitHeight
            text: dialog.aUrl
            Accessible.role: Accessible.Link
            onClicked: dialog.openAddress()

            contentItem: Text {
                id: address
                text: dialog.aUrl
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 4
                elide: Text.ElideRight
                color: dialog.isWebAddress ? "#0645ad" : interfaceConfig.disabledText
                font { family: dialog.font.family; pointSize: dialog.font.pointSize; underline: dialog.isWebAddress }
            }

            HoverHandler { cursorShape: dialog.isWebAddress ? Qt.PointingHandCursor : Qt.ArrowCursor }
            Widgets.FocusFrame {}
        },
        Widgets.SettingsInformation {
            width: parent.width
            font: dialog.font
            textFormat: Text.StyledText
            text: qsTr("Select One year, Auto renew acces and press Authorize.<br>When done, press Ok button below")
        }
    ]
}
