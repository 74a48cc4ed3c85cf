import QtQuick 2.15
import QtQuick.Window 2.15
import UINative 1.0

// A message or a question. Escape and the window's cross give the `escapeAnswer`, by default the
// last of the `answers`.
BaseWindow {
    id: dialog

    property alias text: message.text
    property alias font: message.font
    // Items that follow the text, each as wide as its parent.
    property alias details: paragraphs.data
    property var answers: [qsTr("OK")]
    property int escapeAnswer: answers.length - 1
    property bool question: false

    signal answered(int index)

    function open() {
        centerOnScreen()
        show()
        raise()
        requestActivate()
        buttons.itemAt(0).forceActiveFocus()
    }

    // Takes the message away without an answer.
    function dismiss() {
        hide()
    }

    function answer(index) {
        dismiss()
        answered(index)
    }

    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint | Qt.WindowStaysOnTopHint
    // Never application-modal: the scanning windows and the pointer aids are what the user answers with.
    modality: transientParent ? Qt.WindowModal : Qt.NonModal
    color: "white"
    width: minimumWidth
    height: minimumHeight
    maximumWidth: minimumWidth
    maximumHeight: minimumHeight
    minimumWidth: UINative.scaleX(440)
    minimumHeight: Math.ceil(message.height + paragraphs.height) + answerRow.height + 3 * page.anchors.margins

    onClosing: {
        close.accepted = false
        answer(escapeAnswer)
    }

    Item {
        id: page

        anchors.fill: parent
        anchors.margins: UINative.scaleX(20)
        Keys.onEscapePressed: dialog.answer(dialog.escapeAnswer)

        Rectangle {
            id: badge
            width: UINative.scaleY(36)
            height: width
            radius: width / 2
            color: dialog.question ? interfaceConfig.focusColor : interfaceConfig.warningColor

            Text {
                anchors.centerIn: parent
                text: dialog.question ? "?" : "!"
                font: UINative.largeLabelFont
                color: "white"
            }
        }

        SettingsInformation {
            id: message
            x: badge.width + UINative.scaleX(16)
            width: dialog.minimumWidth - 2 * page.anchors.margins - x
            height: Math.max(badge.height, implicitHeight)
            textFormat: Text.PlainText
        }

        Column { id: paragraphs; x: message.x; y: message.height; width: message.width; spacing: UINative.scaleY(16) }

        Row {
            id: answerRow
            anchors { right: parent.right; bottom: parent.bottom }
            height: interfaceConfig.controlHeight
            spacing: UINative.scaleX(8)

            Repeater {
                id: buttons
                model: dialog.answers

                Button {
                    diWidth: 100
                    text: modelData
                    onClicked: dialog.answer(index)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()

                    // Shows which answer Enter gives, however the focus came here.
                    FocusFrame { visible: parent.activeFocus }
                }
            }
        }
    }
}
