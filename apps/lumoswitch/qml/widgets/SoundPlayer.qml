import Sounds 1.0 as Sounds

Sounds.SoundPlayer {
    onFailed: console.log("Error: could not play " + source + ": " + reason)
}
