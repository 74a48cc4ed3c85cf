import QtQuick 2.15
import Buttons 1.0
import "presssounds.js" as PressSounds

// Lets the user hear that a button was pressed.
Loader {
    id: sound

    required property ButtonModel button
    readonly property bool pressed: button.pressed
    readonly property string file: {
        const index = button.presSoundIndex
        if (index === PressSounds.custom)
            return button.customPresSound
        return index in PressSounds.files ? systemTasksModule.soundUrl(PressSounds.files[index]).toString() : ""
    }

    // The media framework is costly, and most buttons make no sound.
    active: file !== ""
    source: "../widgets/SoundPlayer.qml"
    onLoaded: item.source = Qt.binding(() => file)

    onPressedChanged: {
        if (!pressed)
            return
        if (button.presSoundIndex === PressSounds.name)
            sapi.speakButtonName(button.displayName)
        else if (item)
            item.play()
    }
}
