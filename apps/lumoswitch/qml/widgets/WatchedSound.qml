import QtQuick 2.15
import QtMultimedia 5.15
import Sounds 1.0 as Sounds

// Plays a sound once. Unless it is silenced, `ended` always follows, also when the sound cannot be played; `failed`
// tells why just before.
Item {
    id: watchedSound

    // From 0 to 100.
    property int volume: 100
    readonly property url source: player.source

    signal ended(bool played)
    signal failed(string reason)

    function play(url) {
        silence()
        player.source = url
        watch.start()
        player.play()
    }

    function silence() {
        watch.stop()
        player.stop()
    }

    function finish(failure) {
        if (!watch.running)
            return
        silence()
        if (failure)
            failed(failure)
        ended(!failure)
    }

    Sounds.SoundPlayer {
        id: player

        volume: QtMultimedia.convertVolume(watchedSound.volume / 100, QtMultimedia.LogarithmicVolumeScale,
                                           QtMultimedia.LinearVolumeScale)
        onFailed: watchedSound.finish(reason)
        onEnded: watchedSound.finish("")
    }

    // Runs while the sound should be playing. A player can also get stuck without a word.
    Timer {
        id: watch

        property int position: 0
        property int ticksAtPosition: 0

        interval: 1000
        repeat: true
        onRunningChanged: ticksAtPosition = 0
        onTriggered: {
            ticksAtPosition = player.position === position ? ticksAtPosition + 1 : 0
            position = player.position
            if (ticksAtPosition >= 5)
                watchedSound.finish("it makes no progress")
        }
    }
}
