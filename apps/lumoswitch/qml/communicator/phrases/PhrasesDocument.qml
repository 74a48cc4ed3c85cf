import QtQuick 2.15
import Buttons 1.0
import "phrases.js" as Phrases

// The ready phrases: the user's own copy when there is one, else the built-in ones.
Configuration {
    id: document

    property var loadedPhrases: ({ phrases: [], categories: [] })
    // The communicator stays closed meanwhile.
    property bool editingPhrases: false
    property QtObject editor: null

    function loadPhrases() {
        const stored = main.clone(persistent && Object.keys(persistent).length > 0 ? persistent : enclosed)
        if (Phrases.renameOldKeys(stored)) {
            changed = true
            persistent = stored
        }
        loadedPhrases = Phrases.repaired(stored, enclosed)
    }

    function savePhrases() {
        persistent = loadedPhrases
    }

    function edit() {
        if (editingPhrases)
            return
        editor = Qt.createComponent("PhraseEditor.qml").createObject(document, { document })
        editor.closing.connect(() => {
            editingPhrases = false
            editor.destroy()
        })
        editingPhrases = true
        editor.open()
    }

    source: "phrases"

    Component.onCompleted: loadPhrases()
    Component.onDestruction: {
        if (changed)
            savePhrases()
    }
}
