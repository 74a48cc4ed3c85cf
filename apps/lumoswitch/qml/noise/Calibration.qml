import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../widgets" as Widgets

// Asks for a series of sounds, and sets a model's limits from them.
Widgets.ColumnLayout {
    id: calibration

    required property SelectedModel model
    readonly property string modelName: model.name
    readonly property bool hasModel: modelName !== ""
    readonly property bool testInProgress: testMachine.testInProgress
    readonly property int length: testMachine.testSequense.length

    spacing: UINative.scaleY(6)
    onTestInProgressChanged: {
        if (testInProgress)
            outcome.text = ""
    }
    // Samples that were measured against one model say nothing about another.
    onModelNameChanged: {
        outcome.text = ""
        testMachine.startOver()
    }

    CalibrationMachine { id: testMachine; running: true }

    Widgets.SettingsCaption {
        padding: UINative.scaleX(8)
        // Without its coloured box the command lines up with the rows around it.
        leftPadding: calibration.hasModel ? padding : 0
        rightPadding: leftPadding
        text: !calibration.hasModel ? qsTr("Select a model and press start.")
            : testMachine.shouldPass ? qsTr("Give a noise that should pass")
            : qsTr("Give a noise that should not pass")

        Rectangle {
            anchors.fill: parent
            z: -1
            visible: calibration.hasModel
            radius: UINative.scaleX(3)
            color: testMachine.shouldPass ? "#6fed93" : "#ed7171"
        }
    }

    Widgets.SettingsInformation {
        // Counts from the first sound on; before it, the first entry is only waiting to be started.
        readonly property int number: calibration.hasModel && !testMachine.atStart
                                      ? Math.min(testMachine.round + 1, calibration.length) : 0

        text: qsTr("Test %1/%2").arg(number).arg(calibration.length)
    }

    RowLayout {
        spacing: UINative.scaleX(8)

        Widgets.Button {
            visible: testMachine.atStart || testMachine.betweenSamples
            enabled: calibration.hasModel
            text: qsTr("Start recording")
            tooltipText: testMachine.atStart ? qsTr("Start automatic noise model calibration")
                                             : qsTr("Start recording a sample")
            onClicked: testMachine.record()
        }

        Widgets.Button {
            visible: testMachine.betweenSamples
            text: qsTr("Abort test")
            tooltipText: qsTr("Abort automatic noise model calibration")
            onClicked: testMachine.startOver()
        }

        Widgets.Button {
            visible: testMachine.isRecording
            text: qsTr("Stop recording")
            tooltipText: qsTr("Stop recording a sample")
            onClicked: nr.stopRecording()
        }

        Widgets.Button {
            visible: testMachine.betweenSamples && testMachine.round > 0
            text: qsTr("Rerecord")
            tooltipText: qsTr("Rerecord last sample")
            onClicked: testMachine.redoLast()
        }

        Widgets.Button {
            visible: testMachine.atResult
            text: qsTr("Try to improve")
            tooltipText: qsTr("Try to improve model with further samples")
            onClicked: testMachine.improve()
        }

        Widgets.Button {
            visible: testMachine.atResult
            text: qsTr("Finish")
            tooltipText: qsTr("Use current settings")
            onClicked: testMachine.startOver()
        }
    }

    // Below the buttons, which thus stay where the pointer is.
    Widgets.SettingsInformation {
        visible: testMachine.heardNothing
        text: qsTr("No voice detected. Redoing the test.")
        Layout.fillWidth: true
    }

    Widgets.SettingsInformation {
        id: outcome; visible: text !== "" && !calibration.testInProgress; Layout.fillWidth: true
    }

    Connections {
        target: nr

        function onTestResult(vari) { testMachine.sampled(vari) }

        function onCalibrationResult(lower, upper, loccut) {
            calibration.model.setBounds(lower, upper)
            calibration.model.setCutoff(loccut)
        }

        function onEvaluationResult(inactive, total, fPos, fNeg) {
            outcome.text = inactive < 0
                ? qsTr("Error performing calibration.")
                : qsTr("%1 of %2 tests passed. There were %3 false negatives and %4 false positives.")
                    .arg(calibration.length - fPos - fNeg).arg(calibration.length).arg(fNeg).arg(fPos)
            testMachine.evaluated()
        }
    }
}
