import QtQuick 2.15

// What is heard when a cell is chosen: a click, or the cell's name.
Item {
    id: feedback

    // Set while it may be needed.
    property bool active: false

    readonly property var sounds: [
        { file: "keyPress.wav", name: qsTr("Typewriter") },
        { file: "keyPress2.wav", name: "Pop" },
        { file: "keyPress3.wav", name: qsTr("Hollow") }
    ]
    readonly property var sound: sounds[main.config.root.fullScreen.usedClickSound] ?? sounds[0]
    readonly property string volumeKey: "fullScreen.globalSettings.volumes.clickVolume"
    readonly property int maximumVolume: 10
    readonly property int volume: Math.max(0, Math.min(main.config.value(volumeKey), maximumVolume))

    function give(speech) {
        if (speech && main.config.root.fullScreen.speakName) {
            sapi.text = speech
        } else {
            player.active = true
            if (player.item)
                player.item.play()
        }
    }

    function setClickVolume(newVolume) {
        if (newVolume < 0 || newVolume > maximumVolume)
            console.log(`ERROR: newVolume ${newVolume} for click was outside of allowed range`)
        else
            main.config.set(volumeKey, newVolume)
    }

    function stepVolume(steps) {
        setClickVolume(Math.max(0, Math.min(volume + steps, maximumVolume)))
    }

    function cycleClickSound() {
        main.config.set("fullScreen.usedClickSound", (sounds.indexOf(sound) + 1) % sounds.length)
        give("")
    }

    visible: false

    // The media framework is slow to load: not while the window opens, but before the first press if possible.
    Timer {
        interval: 500
        running: feedback.active && !player.active
        onTriggered: player.active = true
    }

    Loader {
        id: player

        active: false
        source: "ClickPlayer.qml"
        onLoaded: {
            item.source = Qt.binding(() => systemTasksModule.soundUrl(feedback.sound.file))
            item.loudness = Qt.binding(() => feedback.volume / feedback.maximumVolume)
        }
    }
}
