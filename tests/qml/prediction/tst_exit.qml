import QtQuick 2.15
import QtTest 1.15

TestCase {
    name: "Exit"

    SignalSpy { id: done; target: suggestionsModule; signalName: "allActionsDone" }
    SignalSpy { id: progress; target: suggestionsModule; signalName: "fileOperationProgress" }
    SignalSpy { id: exiting; target: window; signalName: "aboutToExit" }

    function test_theSplashStaysUntilWhatWasLearntIsSaved() {
        suggestionsModule.loadVocabulary()
        done.wait(60000)
        suggestionsModule.fillNgram("", "", "Terve Zorblax")

        progress.clear()
        window.quit()
        verify(saveSplash.visible)
        compare(exiting.count, 0)
        exiting.wait(60000)
        compare(progress.signalArguments[progress.count - 1][0], 100)
    }
}
