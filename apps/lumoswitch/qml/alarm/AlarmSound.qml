import QtQuick 2.15
import QtMultimedia 5.15
import Sounds 1.0 as Sounds

// Plays an alarm's sound once. Unless it is silenced, `ended` always follows, also when it cannot be played.
Item {
    id: alarmSound

    signal ended(bool played)

    readonly property url builtIn: systemTasksModule.soundUrl("alarm.wav")

    // `file` is "default", a URL or a path; `volume` is from 0 to 100.
    function sound(file, volume) {
        player.volume = QtMultimedia.convertVolume(volume / 100, QtMultimedia.LogarithmicVolumeScale,
                                                   QtMultimedia.LinearVolumeScale)
        play(urlOf(file))
    }

    function silence() {
        watch.stop()
        player.stop()
    }

    function urlOf(file) {
        if (file === "default" || file === "")
            return builtIn
        // One letter before the colon is a drive.
        return /^[a-z]{2,}:/i.test(file) ? file : systemTasksModule.pathToUrl(file)
    }

    function play(url) {
        silence()
        player.source = url
        watch.start()
        player.play()
    }

    function finish(failure) {
        if (!watch.running)
            return
        if (failure)
            console.log(`Error: could not play the alarm sound ${player.source}: ${failure}`)
        // A file that was moved or damaged must not leave the alarm silent.
        if (failure && String(player.source) !== String(builtIn)) {
            console.log("Playing the built-in alarm sound instead")
            play(builtIn)
            return
        }
        silence()
        ended(!failure)
    }

    Sounds.SoundPlayer {
        id: player

        onFailed: alarmSound.finish(reason)
        onEnded: alarmSound.finish("")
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
                alarmSound.finish("it makes no progress")
        }
    }
}
