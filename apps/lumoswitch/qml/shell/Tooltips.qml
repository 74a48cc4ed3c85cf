import QtQuick 2.15

// The tooltips that several pages and panels share.
QtObject {
    readonly property int tooltipDisplayDelay: 1000
    readonly property int tooltipDuration: 5000

    readonly property string delayTooltip: qsTr("How long scanning stays on each item")
    readonly property string firstStepDelayTooltip: qsTr("Extra time added to first item in scanning")
    readonly property string repeatsTooltip: qsTr("Number of times scanning repeats before closing")
    readonly property string fontSizeTooltip: qsTr("Font size of scanning")
    readonly property string restoreDefaultSettings: qsTr("Restore stepping settings to default")
    readonly property string pressDelayTooltip: qsTr("How long button must be held for press to register")
    readonly property string repeatDelayTooltip: qsTr("How long button must be held for repeat press to happen")
    readonly property string pressCooldownTooltip:
        qsTr("Minimum time betwen two key presses. Does not affect stepping.")
    readonly property string pressSelectsTooltip:
        qsTr("Select item in fullscreen on mouse press instead of mouse release")
    readonly property string uppercaseModeTooltip: qsTr("Use only uppercase letters in fullscreen mode")
    readonly property string phraseModeTooltip: qsTr("Use phrase mode as starting state for fullscreen")
    readonly property string longPressTooltip: qsTr("How long button has to be held to perform a long press")
    readonly property string usedLayoutTooltip: qsTr("Used key layout in fullscreen keyboard")
    readonly property string usedLanguageTooltip: qsTr("Used keyboard locale in fullscreen keyboard")
    readonly property string removeOnSpeakTooltip: qsTr("Remove input text when it is spoken in fullscreen")
    readonly property string repressSliderTooltip: qsTr("Time when button presses reselect last key selected")
    readonly property string showAlarmTooltip: qsTr("Show alarm button in fullscreen mode")
    readonly property string requireExitCodeTooltip:
        qsTr("Require the input field to contain only the exit code to exit fullscreen or acces its options")
    readonly property string exitCodeTooltip: qsTr("Used exit code")
    readonly property string showShutdownTooltip: qsTr("Show button to sutdown the machine in fullscreen")
    readonly property string useSoundFileTooltip: qsTr("Use sound file in alarm")
    readonly property string resetAlarmSoundTooltip: qsTr("Reset used alarm sound to default")
    readonly property string setAlarmSoundTooltip: qsTr("Press to select a sound file used as alarm sound")
    readonly property string continuousAlarmTooltip: qsTr("Play alarm sound and message on loop")
    readonly property string limitedTimesAlarmTooltip: qsTr("Play alarm sound and message set amount of times")
    readonly property string alarmRepeatCountTooltip: qsTr("Number of times alarm sound and message is played")
    readonly property string useAlarmMessageTooltip: qsTr("Use message in alarm")
    readonly property string alarmMessageTooltip: qsTr("Message spoken on alarm")
    readonly property string targetInScanningTooltip: qsTr("Should item be in scanning")
    readonly property string moveUpTooltip: qsTr("Move this item towards begining of scanning")
    readonly property string moveDownTooltip: qsTr("Move this item towards end of scanning")
    readonly property string targetImageTooltip: qsTr("Press to select image for this item")
    readonly property string targetSettingsTooltip: qsTr("Settings for scaning item")
    readonly property string useSiftTooltip: qsTr("Use shift-key modifier")
    readonly property string useCtrlTooltip: qsTr("Use control-key modifier")
    readonly property string useAltTooltip: qsTr("Use alt-key modifier")
    readonly property string useWindowsTooltip: qsTr("Use winows-key modifier")
}
