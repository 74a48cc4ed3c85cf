import QtQuick 2.15
import UINative 1.0
import "../widgets" as Widgets

// The settings window. Closing it ends the program: save question, vocabulary, backup, exit.
Widgets.ContentWindow {
    id: mainWindow

    // What has to be written before the end: anything with saveNgram() that answers with allActionsDone().
    property QtObject vocabulary: null
    // Set once the program is on its way out.
    property bool sendSaveCommand: false
    readonly property alias savePendingDialog: savePendingDialog

    // The program will end: stop taking presses.
    signal shutdownStarted()
    // The last moment before the event loop ends.
    signal aboutToExit()

    function popup() {
        if (sendSaveCommand)
            return
        // Showing it anew also brings it in front of a program that would not give up the focus.
        if (visible && !savePendingDialog.visible)
            minimize()
        show()
        raise()
        requestActivate()
        if (savePendingDialog.visible)
            savePendingDialog.open()
    }

    // Not close(), which destroys the system's window: the game controllers are read through it.
    function minimize() {
        hide()
    }

    // A field stores its text when it loses the focus.
    function finishEditing() {
        if (activeFocusItem && activeFocusItem.cursorVisible)
            activeFocusItem.focus = false
    }

    // Makes the automatic backup and saves. Returns whether the settings reached the disk.
    function saveSettings() {
        systemTasksModule.makeBackup(true)
        config.saveLumoswitch()
        return !config.changed
    }

    function reportFailedSave() {
        saveError.open()
    }

    function saveOrComplain() {
        const saved = saveSettings()
        if (!saved)
            reportFailedSave()
        return saved
    }

    // Saves what the program has noted by itself, unless that would also save edits that are the user's to decide on.
    function saveUnlessEdited() {
        if (config.changed || !config.acceptSave || sendSaveCommand)
            return
        config.changed = true
        config.saveLumoswitch()
        config.changed = false
    }

    // The program may be ended at any moment now: saves all that closing it would save without asking.
    function saveBeforeSessionEnds() {
        if (sendSaveCommand)
            return
        finishEditing()
        if (config.changed && systemTasksModule.isParvelVersion())
            saveSettings()
        if (vocabulary)
            vocabulary.saveNgram()
    }

    // Ends the program as the window's cross does, whether or not the window is shown.
    function quit() {
        if (sendSaveCommand)
            return
        finishEditing()
        if (config.changed && main.loadBackup === "") {
            if (!systemTasksModule.isParvelVersion())
                return savePendingDialog.open()
            // Without the question, the user has no other moment to learn that the edits were not kept.
            if (!saveSettings())
                return closingSaveError.open()
        }
        beginShutdown()
    }

    function quitWithoutSaving() {
        config.changed = false
        quit()
    }

    function beginShutdown() {
        sendSaveCommand = true
        shutdownStarted()
        savePendingDialog.dismiss()
        hide()
        sharedMemoryListener.stop()
        fullScreenOpenListener.checkMemory(false)
        if (!vocabulary)
            return finishShutdown()

        console.log("Ngram has not been saved. Trying to do it")
        saveSplash.popup()
        closeAfterSave.target = vocabulary
        console.log("starting to save ngram")
        vocabulary.saveNgram()
    }

    function finishShutdown() {
        closeAfterSave.target = null
        if (main.loadBackup !== "")
            console.log("backupLoadSuccesfull: " + systemTasksModule.loadBackup(main.loadBackup))
        aboutToExit()
        Qt.exit(0)
    }

    // A size that merely comes back rounded to whole pixels is not the user's change.
    function rememberSize() {
        if (!visible)
            return
        if (width !== UINative.scaleX(config.root.width))
            config.set("width", UINative.unscaleX(width))
        if (height !== UINative.scaleY(config.root.height))
            config.set("height", UINative.unscaleY(height))
    }

    title: systemTasksModule.getProgramName()
    onWidthChanged: Qt.callLater(rememberSize)
    onHeightChanged: Qt.callLater(rememberSize)

    // Left minimised, it would keep the scanning windows from coming to the front.
    onMinimized: {
        showNormal()
        minimize()
    }

    onClosing: {
        close.accepted = false
        quit()
    }

    Component.onCompleted: {
        width = Math.max(minimumWidth, Math.min(screen.width, UINative.scaleX(config.root.width)))
        height = Math.max(minimumHeight, Math.min(screen.height, UINative.scaleY(config.root.height)))
        centerOnScreen()
    }

    Connections {
        id: closeAfterSave
        target: null

        function onAllActionsDone() { mainWindow.finishShutdown() }
    }

    Connections {
        target: systemTasksModule

        function onSessionEnding() { mainWindow.saveBeforeSessionEnds() }
    }

    SaveQuestion {
        id: savePendingDialog

        transientParent: mainWindow
        onSave: {
            if (mainWindow.saveOrComplain())
                mainWindow.quit()
        }
        onDiscard: mainWindow.quitWithoutSaving()
        onCancel: mainWindow.popup()
    }

    Widgets.MessageWindow {
        id: saveError
        title: qsTr("Error")
        text: qsTr("The settings could not be saved. Check that there is room on the disk.")
    }

    // Each close tries again; while the disk stays full, this is the one way to end the program.
    Widgets.MessageWindow {
        id: closingSaveError
        title: saveError.title
        text: saveError.text
        answers: saveError.answers.concat(qsTr("Close without saving"))
        // The edits go only by that choice, not by Enter, Escape or the cross.
        escapeAnswer: 0
        onAnswered: {
            if (index === 1)
                mainWindow.quitWithoutSaving()
        }
    }
}
