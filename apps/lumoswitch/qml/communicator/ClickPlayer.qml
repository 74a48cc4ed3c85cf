import QtMultimedia 5.15
import "../widgets" as Widgets

Widgets.SoundPlayer {
    // From 0 to 1, as the ear hears it.
    property real loudness: 1

    volume: QtMultimedia.convertVolume(loudness, QtMultimedia.LogarithmicVolumeScale, QtMultimedia.LinearVolumeScale)
    muted: sapi.muteProgramVoice
}
