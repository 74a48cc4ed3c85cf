import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0

// Shows its children until `ask()` replaces them with a question and two answers.
RowLayout {
    id: row

    default property alias content: resting.data
    property alias messageText: message.text
    property string acceptText: qsTr("Accept")
    property string cancelText: qsTr("Cancel")
    property bool asking: false

    signal confirmed()
    signal cancelled()

    function ask() {
        asking = true
    }

    spacing: UINative.scaleX(8)

    RowLayout { id: resting; visible: !row.asking; spacing: row.spacing }

    SettingsInformation {
        id: message
        visible: row.asking
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.maximumWidth: Math.ceil(implicitWidth)
    }

    Button {
        visible: row.asking
        diWidth: 80
        text: row.acceptText
        onClicked: {
            row.asking = false
            row.confirmed()
        }
    }

    Button {
        visible: row.asking
        diWidth: 80
        text: row.cancelText
        onClicked: {
            row.asking = false
            row.cancelled()
        }
    }
}
