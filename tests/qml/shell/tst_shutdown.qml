import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/shell" as Shell
import "../controls.js" as Controls

TestCase {
    id: test

    property var settingsWindow
    property var steps

    name: "Shutdown"
    when: windowShown

    QtObject {
        id: slowVocabulary

        signal allActionsDone()

        function saveNgram() { test.steps.push("vocabulary") }
    }

    Component {
        id: mainWindow

        Shell.MainWindow {
            vocabulary: slowVocabulary
            onShutdownStarted: test.steps.push("started")
            onAboutToExit: test.steps.push("exit")
        }
    }

    function init() {
        clock.freeze()
        steps = []
        main.loadBackup = ""
        config.acceptSave = true
        config.changed = false
        settingsWindow = createTemporaryObject(mainWindow, test)
        settingsWindow.popup()
    }

    function cleanup() {
        saveSplash.close()
    }

    function answer(text) {
        Controls.find(settingsWindow.savePendingDialog.contentItem, text).clicked()
    }

    function savedPressDelay(file) {
        return JSON.parse(desktop.readFile(file ?? "config.json") || "{}").pressDelay
    }

    function test_theEndWaitsForTheVocabulary() {
        slowVocabulary.allActionsDone()
        settingsWindow.close()
        compare(steps, ["started", "vocabulary"])
        verify(saveSplash.visible && !settingsWindow.visible && !sharedMemoryListener.running)

        settingsWindow.popup()
        settingsWindow.quit()
        verify(!settingsWindow.visible)

        slowVocabulary.allActionsDone()
        compare(steps, ["started", "vocabulary", "exit"])
    }

    function test_minimisingEndsNothing() {
        config.markChanged()
        settingsWindow.popup()
        settingsWindow.minimize()
        verify(!settingsWindow.visible && !settingsWindow.savePendingDialog.visible)
        compare(steps, [])
    }

    function test_theSessionsEndSavesWhatNeedsNoQuestionAndEndsNothing() {
        localeConfig.set("future", "sv_SE")
        config.set("pressDelay", 400)
        systemTasksModule.sessionEnding()
        compare(steps, ["vocabulary"])
        compare([JSON.parse(desktop.readFile("locale.json")).current, localeConfig.root.current], ["sv_SE", "en_US"])
        verify(config.changed && savedPressDelay() !== 400)

        slowVocabulary.allActionsDone()
        compare(steps, ["vocabulary"])
        verify(settingsWindow.visible)
    }

    function test_saveKeepsThePreviousSettingsAsTheBackup() {
        config.set("pressDelay", 100)
        verify(settingsWindow.saveSettings())
        config.set("pressDelay", 200)
        settingsWindow.close()
        compare(steps, [])

        answer("Save")
        compare([savedPressDelay(), savedPressDelay("backups/ConfigBackup_Automatic.swbk")], [200, 100])
        compare(steps, ["started", "vocabulary"])
    }

    function test_anUnansweredQuestionDiscardsAfterAMinuteOfItsOwn() {
        config.set("pressDelay", 300)
        settingsWindow.close()
        clock.pass(50000)
        answer("Cancel")
        clock.pass(20000)
        verify(settingsWindow.visible && config.changed)

        settingsWindow.close()
        clock.pass(59000)
        compare(steps, [])
        clock.pass(1100)
        compare(steps, ["started", "vocabulary"])
        verify(!settingsWindow.savePendingDialog.visible && savedPressDelay() !== 300)
    }

    function test_aChosenBackupSkipsTheQuestionAndIsRestoredLast() {
        desktop.writeFile("old.swbk", '{"pressDelay": 700}')
        main.loadBackup = desktop.productPath("old.swbk")
        config.markChanged()
        settingsWindow.quit()
        verify(savedPressDelay() !== 700)
        slowVocabulary.allActionsDone()
        compare(savedPressDelay(), 700)
    }
}
