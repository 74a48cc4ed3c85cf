import QtQuick 2.15
import QtQuick.Window 2.15
import "../panels/settings.js" as Settings
import "../widgets" as Widgets
import "defaults.js" as Defaults

// The window of the full-screen communicator. In speak mode the message is spoken; in write mode it is typed into
// the program that had the focus.
Widgets.PopupWindow {
    id: grid

    // Whoever opened it and hands it a button's presses; null while it is closed.
    property QtObject owner
    property var config: Defaults.forWindow()
    property QtObject themeBox
    property bool speakOutput: true
    // The message of the next opening. Without one, what was kept at the last closing comes back.
    property var textToPlace
    // Opens it again, given `speakOutput`, when the computer wakes.
    property var wakeFunction: null

    // Null until the first opening.
    readonly property Item communicator: loader.item
    readonly property alias imageStep: imageStep
    property alias dwellSleeping: pointerAids.dwellSleeping
    property alias useDefaultLeft: pointerAids.useDefaultLeft

    signal sleepStateChange(var toSleep)

    function showGrid(settings, targetLayout, speakOut, caller) {
        const seed = textToPlace
        textToPlace = undefined
        closeFullScreen(true)
        if (phrases.editingPhrases) {
            owner = null
            return
        }
        config = Settings.withDefaults(Defaults.forWindow(), settings)
        speakOutput = speakOut
        owner = caller
        d.open = true
        loader.active = true
        communicator.layout = targetLayout
        communicator.start(seed)
        popup()
        requestActivate()
        pointerAids.takeOver()
    }

    function closeFullScreen(saveInput) {
        if (!d.open)
            return
        d.open = false
        imageStep.stopStepping()
        communicator.stop(saveInput)
        closing(null)
        // Hidden, not closed: the native window stays, so that it is back without a wait.
        hide()
        pointerAids.handBack()
        owner = null
    }

    function close() {
        closeFullScreen(true)
    }

    function buttonPress() {
        communicator.fullScreenMachine.press()
    }

    function buttonRelease() {
        communicator.fullScreenMachine.release()
    }

    function putToSleep(toSleep) {
        pointerAids.putToSleep(toSleep)
    }

    // Hands the language and the letter order that were chosen on the board to the settings that it was opened with.
    function storeChoices(store, prefix) {
        for (const key of ["usedLanguage", "currentLetterState"]) {
            if (store.value(prefix + key) !== communicator.letters[key])
                store.set(prefix + key, communicator.letters[key])
        }
    }

    title: qsTr("Communicator scanning")
    fullScreen: true
    controlMargins: 0

    // The window manager's way out is an exit like the others.
    onClosing: {
        if (!d.open)
            return
        close.accepted = false
        if (!config.exitCode.usesCode)
            Qt.callLater(closeFullScreen, true)
    }

    QtObject {
        id: d

        property bool open: false
        property bool shuttingDown: false
        readonly property size screenSize: Qt.size(loader.Screen.width, loader.Screen.height)

        onOpenChanged: systemTasksModule.toggleWinkeyLock()
        onScreenSizeChanged: {
            if (open)
                grid.coverScreen()
        }
    }

    Loader {
        id: loader

        active: false

        sourceComponent: Communicator {
            screenSize: d.screenSize
            config: grid.config
            themeBox: grid.themeBox
            speakOutput: grid.speakOutput

            onCloseWanted: grid.closeFullScreen(saveInput)
            onWriteWanted: {
                grid.closeFullScreen(false)
                writer.write(parts)
            }
            onShutdownWanted: {
                grid.closeFullScreen(false)
                d.shuttingDown = true
                suggestionsModule.saveNgram()
            }
        }
    }

    InlineStepDialog {
        id: imageStep

        anchors.centerIn: parent
        rotation: grid.communicator ? grid.communicator.rotation : 0
    }

    PointerAssistance {
        id: pointerAids

        anchors.fill: parent
        onSleepStateChange: grid.sleepStateChange(toSleep)
    }

    Writer { id: writer; blocked: grid.active }

    Connections {
        target: window
        function onShutdownStarted() { grid.closeFullScreen(false) }
    }

    Connections {
        target: suggestionsModule
        enabled: d.shuttingDown

        function onAllActionsDone() {
            d.shuttingDown = false
            systemTasksModule.shutMachineDown()
        }
    }
}
