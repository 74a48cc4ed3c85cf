import QtQuick 2.15
import Buttons 1.0

// The noise switch at work: a recognised sound presses its buttons, any other may get the failure sound.
NoiseRecognition {
    // Whether the microphone is being recorded, in whichever mode.
    property bool recording: false
    // Anything with play() and finished(), which must always follow.
    required property QtObject failureSound

    function listen() {
        const started = startRecording()
        console.log(started ? "Started recording" : "Failed to start recording")
        return started
    }

    onRecordStart: recording = true
    onRecordStop: recording = false
    onRecordPass: buttons.noiseRecived(passModelName)
    onRecordFail: {
        if (!main.config.root.nrSettings.useFailSound)
            return
        // Our own sound must not be taken for a noise.
        muteNr()
        failureSound.play()
    }

    Component.onCompleted: {
        failureSound.finished.connect(() => {
            if (!noiseRecPaused)
                unmuteNr()
        })
        load(main.config.root)
        if (main.config.root.useNoiseRecognition)
            listen()
    }
}
