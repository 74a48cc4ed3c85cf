import QtQuick 2.15

// Tells the user that a noise was not recognised. `finished` follows also when it cannot be played.
Loader {
    id: failureSound

    property url file: systemTasksModule.soundUrl("failureSound.wav")

    signal finished()

    function play() {
        active = true
        if (!item) {
            finished()
            return
        }
        item.volume = sapi.muteProgramVoice ? 0 : 100
        item.play(file)
    }

    // The media framework is costly, and most users never hear this.
    active: false
    // Not the alarm's player: the sound that it falls back on calls for help.
    source: "../widgets/WatchedSound.qml"

    Connections {
        target: failureSound.item

        // Every miss tries the file again, but one line in the log says enough.
        property string reported

        function onFailed(reason) {
            const file = String(failureSound.item.source)
            if (file !== reported)
                console.log(`Error: could not play the failure sound ${file}: ${reason}`)
            reported = file
        }
        function onEnded() { failureSound.finished() }
    }
}
