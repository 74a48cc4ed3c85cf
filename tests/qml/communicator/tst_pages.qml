import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/communicator/settings" as Pages
import "../controls.js" as Controls

CommunicatorTestCase {
    visible: true
    width: 500

    function test_voicesFollowTheSettings() {
        tryVerify(() => sapi.getNameList().length > 1, 4 * patience)
        const names = sapi.getNameList()
        config.store("programVoiceName", "Not installed")
        const page = createTemporaryObject(speechPage, this)
        compare(config.root.programVoiceName, names[0])

        Controls.pick(control("User voice", page), names[1])
        slide(controls("Volume", page).filter(item => item.moved)[1], 40)
        compare([sapi.programVoiceName, sapi.userVoiceName], [names[0], names[1]])
        compare([sapi.programVolume, sapi.userVolume], [100, 40])
    }

    function test_theLayoutListFollowsTheLanguage() {
        config.store("fullScreen.currentLetterState", 2)
        const page = createTemporaryObject(fullscreenPage, this)
        compare(control("Used layout", page).currentText, "frequency")
        Controls.pick(control("Used language", page), "Swedish")
        tryCompare(control("Used layout", page), "currentText", "frekvens")
    }

    function test_theEditorOpensOnceAndKeepsTheCommunicatorClosed() {
        const page = createTemporaryObject(fullscreenPage, this)
        press(control("Edit phrases", page))
        const editor = phrases.editor
        press(control("Edit phrases", page))
        compare(phrases.editor, editor)
        open()
        verify(!fullScreenGrid.visible)

        editor.finish()
        open()
        verify(fullScreenGrid.visible)
    }

    Component { id: speechPage; Pages.SpeechPage { width: 500 } }
    Component { id: fullscreenPage; Pages.FullscreenPage { width: 500 } }
}
