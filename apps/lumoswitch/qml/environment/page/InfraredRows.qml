import QtQuick 2.15
import "../../widgets" as Widgets

KindRows {
    id: editor

    GatewayChooser { rows: editor; isIrTrans: true }

    Widgets.CaptionRow {
        captionText: qsTr("Command")

        Widgets.Button {
            text: qsTr("learnCommand")
            tooltipText: qsTr("Learn an IR command")
            enabled: !irTransControl.inLearningMode
            opacity: enabled || progress.visible ? 1 : 0.45
            onClicked: irTransControl.learn(editor.target)

            Rectangle {
                id: progress

                visible: irTransControl.learningTarget === editor.target
                width: parent.width * irTransControl.timerCount / irTransControl.timerLimit
                height: parent.height
                color: "steelblue"
                opacity: 0.5
            }
        }

        Widgets.SettingsInformation { visible: editor.target.command !== ""; text: qsTr("Has command") }
    }
}
