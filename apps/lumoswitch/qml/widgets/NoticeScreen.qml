import QtQuick 2.15
import UINative 1.0

// A line of large text in the middle of the screen, with an optional small line below it.
PopupWindow {
    property alias headline: large.text
    property alias detail: small.text
    readonly property real neededWidth: Math.ceil(large.implicitWidth) + 2 * (horizontalInset + UINative.scaleX(16))

    function popup() {
        centerOnScreen()
        show()
        raise()
    }

    title: qsTr("Sorvane Switch")
    width: neededWidth
    height: UINative.scaleY(150)
    backgroundColor: "white"

    Column {
        anchors.centerIn: parent
        spacing: UINative.scaleY(4)

        SettingsInformation { id: large; anchors.horizontalCenter: parent.horizontalCenter; font: UINative.splashFont }
        SettingsInformation { id: small; anchors.horizontalCenter: parent.horizontalCenter; visible: text !== "" }
    }
}
