import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import UINative 1.0
import "../widgets" as Widgets

Widgets.SettingsPage {
    id: noisePage

    // In the order of the radio buttons.
    enum Mode { DontUse, Use, Test, Train }
    enum TestMode { Auto, Manual }

    property int mode: NoisePage.DontUse
    property int testMode: NoisePage.Auto
    readonly property bool calibrating: mode === NoisePage.Test && testMode === NoisePage.Auto
    readonly property bool testingByHand: mode === NoisePage.Test && testMode === NoisePage.Manual

    function choose(newMode, newTestMode) {
        const testing = newTestMode === NoisePage.Auto ? NoiseRecognition.NR_AUTOTEST : NoiseRecognition.NR_TEST
        nr.setMode([NoiseRecognition.NR_NOUSE, NoiseRecognition.NR_USE, testing, NoiseRecognition.NR_TRAIN][newMode])
        mode = newMode
        testMode = newTestMode

        if (mode === NoisePage.DontUse)
            main.config.set("useNoiseRecognition", false)
        else if (mode === NoisePage.Use && nr.listen())
            main.config.set("useNoiseRecognition", true)
    }

    page: "Noise settings"
    // The noise switch has followed this setting since the program started.
    Component.onCompleted: mode = main.config.root.useNoiseRecognition ? NoisePage.Use : NoisePage.DontUse

    Widgets.SettingsGroupCaption { text: qsTr("Noise recognition") }

    Widgets.SettingsInformation {
        visible: !nr.usable
        text: qsTr("Unable to use noise recognition. Check that microphone exists.")
        color: "red"
        font: Qt.font({ family: UINative.widgetLabelFont.family, pointSize: 18 })
        Layout.fillWidth: true
    }

    Widgets.ComboBoxRow {
        captionText: qsTr("Sensitivity")
        tooltipText: qsTr("Noise sensitivity for starting detection")
        model: [qsTr("very high"), qsTr("high"), qsTr("medium"), qsTr("low")]
        currentIndex: nr.vadMode
        onActivated: {
            nr.vadMode = index
            main.config.set("nrSettings.vadSensitivity", index)
        }
    }

    Widgets.DurationSlider {
        text: qsTr("Noise timeout")
        tooltipText: qsTr("Maximum length of one noise recording in recognition")
        from: 500
        to: 3000
        value: nr.noiseTimeout
        onMoved: {
            nr.noiseTimeout = value
            main.config.set("nrSettings.noiseTimeout", value)
        }
    }

    Widgets.ConfigCheckBox {
        key: "nrSettings.useFailSound"
        text: qsTr("Use failed recognition sound")
        tooltipText: qsTr("Play failure sound when a noise isn't recognised")
    }

    Widgets.ComboBoxRow {
        id: models
        captionText: qsTr("Available models")
        model: nr.availableModels
    }

    Widgets.ConfirmRow {
        id: removal

        messageText: qsTr("Remove model") + " " + selected.name + "?"
        onConfirmed: nr.removeModel(selected.name)

        Widgets.Button {
            text: qsTr("Remove model")
            tooltipText: qsTr("Remove selected noise model")
            onClicked: removal.asking = selected.name !== ""
        }
    }

    Widgets.RadioButtonContainer {
        text: qsTr("Mode: ")
        enabled: nr.usable
        currentIndex: noisePage.mode
        onActivated: noisePage.choose(index, noisePage.testMode)

        Widgets.RadioButton { text: qsTr("Don't use"); tooltipText: qsTr("Don't use noise recognition") }
        Widgets.RadioButton { text: qsTr("Use"); tooltipText: qsTr("Detect noise and activate buttons") }
        Widgets.RadioButton { text: qsTr("Test"); tooltipText: qsTr("Test noise models") }
        Widgets.RadioButton { text: qsTr("Train"); tooltipText: qsTr("Train new noise model") }
    }

    Widgets.RadioButtonContainer {
        text: qsTr("Test mode: ")
        visible: noisePage.mode === NoisePage.Test
        enabled: !calibration.item || !calibration.item.testInProgress
        currentIndex: noisePage.testMode
        onActivated: noisePage.choose(NoisePage.Test, index)

        Widgets.RadioButton { text: qsTr("Auto"); tooltipText: qsTr("Perform automated calibration of noise model") }
        Widgets.RadioButton { text: qsTr("Manual"); tooltipText: qsTr("Perform manual calibration of noise model") }
    }

    // Each visit starts afresh.
    Loader {
        id: calibration

        active: noisePage.calibrating
        visible: active
        Layout.fillWidth: true
        sourceComponent: Calibration { model: selected }
    }

    Lamp { captionText: qsTr("Recording"); lit: nr.recording; litColor: "red"; unlitColor: "gray" }

    Training { visible: noisePage.mode === NoisePage.Train; active: noisePage.mode === NoisePage.Train }
    ManualTest { visible: noisePage.testingByHand; model: selected }

    SelectedModel { id: selected; name: models.currentText }
}
