import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../widgets" as Widgets

// Teaches the program a sound, in a few recordings.
Widgets.ColumnLayout {
    id: training

    // Whether the noise switch is in its training mode.
    required property bool active
    // How many sessions are done.
    property int currentSession: 0
    readonly property string invitation: qsTr("Give new model name and press start")

    function start() {
        if (!/^[a-zA-Zäöå0-9_]+(\.txt)?$/.test(name.text)) {
            status.text = qsTr("Model name may only contain numbers, letters and _")
            return
        }
        nr.setNewModelName(name.text)
        status.text = nr.startRecording() ? qsTr("Training in progress...") : qsTr("Failed to start recording")
    }

    function end(message) {
        currentSession = 0
        status.text = message
    }

    onActiveChanged: status.text = invitation

    Widgets.SettingsInformation { id: status; text: training.invitation; Layout.fillWidth: true }

    Widgets.TextFieldRow {
        id: name
        captionText: qsTr("Name: ")
        tooltipText: qsTr("Name for new model. Accepts numbers, letters and _")
        enabled: !nr.recording && training.currentSession === 0
    }

    RecordingButtons {
        onStartWanted: training.start()

        Widgets.Button {
            text: qsTr("Abort")
            tooltipText: qsTr("Abort noise model training")
            enabled: training.currentSession !== 0
            onClicked: {
                nr.abortTraining()
                training.end(training.invitation)
            }
        }
    }

    Timer { interval: 9500; running: training.active && nr.recording; onTriggered: nr.stopRecording() }

    Connections {
        target: nr

        function onTrainingProgress(currentSessions, maxSessions) {
            training.currentSession = currentSessions
            status.text = qsTr("Training session %1/%2. Wait 30sec before continuing")
                .arg(currentSessions).arg(maxSessions)
        }

        function onTrainingPass() {
            name.text = ""
            training.end(training.invitation)
        }

        function onTrainingFail(reason) {
            const messages = {
                notEnoughNoise: qsTr("Not enought noise"),
                notEnoughSilence: qsTr("Not enought silence"),
                notSaved: qsTr("The model could not be saved"),
            }
            training.end(messages[reason] ?? qsTr("Unknown error"))
        }
    }
}
