.pragma library

// The identifier of the full-screen layout in the layouts document.
const layoutId = 6

// The settings of one opening of the communicator, where its caller gives none.
function forWindow() {
    return {
        cleanOnSpeak: false,
        speakName: false,
        clickOnPress: false,
        onlyUpper: false,
        launchPhrase: false,
        currentLetterState: 0,
        pressCooldown: 0,
        exitCode: { usesCode: false, code: "60917", showShutDown: false },
        alarm: {
            showAlarm: true, volume: 100, repeatsAmount: -1, doublePressInterval: 3000,
            useSoundFile: true, customSound: "default", customSoundName: qsTr("Default"),
            useMessage: true, alarmMessage: "no message set"
        },
        stepping: {
            useStepping: false, delay: 3000, firstStepDelay: 1000, repeats: 2, repressTime: 1000, longPress: 2000,
            speak: false
        }
    }
}

// A button that opens the communicator also scans it.
function forButton() {
    const settings = forWindow()
    Object.assign(settings.stepping, { useStepping: true, delay: 1000, firstStepDelay: 0, repeats: 1 })
    return settings
}
