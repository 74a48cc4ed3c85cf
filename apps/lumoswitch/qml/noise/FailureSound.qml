import QtQuick 2.15

// Tells the user that a noise was not recognised. `finished` follows also when it cannot be played.
Loader {
    id: failureSound

    signal finished()

    function play() {
        active = true
        if (item)
            item.sound(systemTasksModule.soundUrl("failureSound.wav").toString(), sapi.muteProgramVoice ? 0 : 100)
        else
            finished()
    }

    // The media framework is costly, and most users never hear this.
    active: false
    source: "../alarm/AlarmSound.qml"

    Connections {
        target: failureSound.item

        function onEnded() { failureSound.finished() }
    }
}
