import QtQuick 2.15
import "../widgets" as Widgets

// Plays an alarm's sound once. Unless it is silenced, `ended` always follows, also when it cannot be played.
Item {
    id: alarmSound

    signal ended(bool played)

    readonly property url builtIn: systemTasksModule.soundUrl("alarm.wav")

    // `file` is "default", a URL or a path; `volume` is from 0 to 100.
    function sound(file, volume) {
        player.volume = volume
        player.play(urlOf(file))
    }

    function silence() {
        player.silence()
    }

    function urlOf(file) {
        if (file === "default" || file === "")
            return builtIn
        // One letter before the colon is a drive.
        return /^[a-z]{2,}:/i.test(file) ? file : systemTasksModule.pathToUrl(file)
    }

    Widgets.WatchedSound {
        id: player

        onFailed: console.log(`Error: could not play the alarm sound ${player.source}: ${reason}`)
        onEnded: {
            // A file that was moved or damaged must not leave the alarm silent.
            if (!played && String(player.source) !== String(alarmSound.builtIn)) {
                console.log("Playing the built-in alarm sound instead")
                player.play(alarmSound.builtIn)
                return
            }
            alarmSound.ended(played)
        }
    }
}
