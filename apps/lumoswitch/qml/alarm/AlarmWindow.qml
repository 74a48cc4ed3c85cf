import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../scanning" as Scanning
import "../widgets" as Widgets

// Shows a running alarm's message, and how to stop it.
Scanning.ScanningWindow {
    id: alarmWindow

    property string message
    // How much of the time for the second press has passed; 0 while none is awaited.
    property real secondPresTime: 0
    property var stopFunction: null

    function shutDown() {
        close()
        secondPresTime = 0
        stopFunction = null
    }

    title: qsTr("Alarm window")

    onSecondPresTimeChanged: {
        if (secondPresTime >= 1)
            secondPresTime = 0
    }

    body: Item {
        implicitWidth: UINative.scaleX(400) - 2 * alarmWindow.margins.width
        implicitHeight: Math.max(UINative.scaleY(300) - 2 * alarmWindow.margins.height, column.implicitHeight)

        ColumnLayout {
            id: column

            anchors.fill: parent
            spacing: UINative.scaleY(8)

            Scanning.ScanningText {
                text: alarmWindow.message
                font.pointSize: 15
                wrapMode: Text.Wrap
                maximumLineCount: 12
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Widgets.Button {
                text: qsTr("Stop alarm")
                font { family: interfaceConfig.font.family; pointSize: 20 }
                Layout.fillWidth: true
                Layout.preferredHeight: UINative.scaleY(100)
                onClicked: alarmWindow.stopFunction()
            }

            // Its room is kept, so that the button stays where it is.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: hint.height + bar.height
                Layout.minimumHeight: Layout.preferredHeight

                Scanning.ScanningText {
                    id: hint

                    visible: alarmWindow.secondPresTime !== 0
                    width: parent.width
                    text: qsTr("Press again to stop")
                    font.pointSize: 15
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Scanning.StepProgress {
                    id: bar

                    visible: hint.visible
                    y: hint.height
                    width: parent.width
                    progress: alarmWindow.secondPresTime
                }
            }
        }
    }
}
