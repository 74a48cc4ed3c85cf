import QtQuick 2.15
import QtTest 1.15
import "../controls.js" as Controls
import "qrc:/qml/communicator/phrases" as Phrases

CommunicatorTestCase {
    property var editor

    function init() {
        phrases.persistent = {}
        phrases.loadPhrases()
    }

    function edit() {
        editor = createTemporaryObject(editorComponent, this)
        editor.open()
    }

    // Of two buttons with one name, the first is the categories' and the second the phrases'.
    function use(name, which = 0) {
        const control = Controls.findAll(editor.contentItem, item => item.clicked && item.text === name)[which]
        verify(control && control.enabled, name)
        control.clicked()
    }

    function type(text) {
        enter(Controls.findAll(editor.contentItem, item => item.textEdited && item.selectedText)[0], text)
    }

    function saved() {
        const document = JSON.parse(desktop.readFile("phrases.json"))
        compare(document.phrases.map(phrase => phrase.id), document.phrases.map((_, index) => index + 1))
        compare(document.categories.map(category => category.id),
                document.categories.map((_, index) => index === 0 ? -10 : index - 1))
        for (const phrase of document.phrases) {
            compare(phrase.categories.slice().sort(), document.categories.filter(
                        category => category.phrases.includes(phrase.id)).map(category => category.id).sort())
        }
        return byName(document)
    }

    function byName(document) {
        const named = {}
        for (const category of document.categories) {
            named[category.text[0].translation] = category.phrases.map(
                        id => document.phrases[id - 1].text[0].translation)
        }
        return named
    }

    function test_addingAndMovingChangesNothingElse() {
        const expected = byName(phrases.loadedPhrases)
        edit()
        use("Add")
        type("Care")
        use("Move up")
        use("add")
        type("Turn me over.")
        use("set categories")
        use("Default")
        use("Done")
        use("Save")
        verify(!editor.visible)
        compare(saved(), Object.assign(expected, { Care: ["Turn me over."],
                                                   Default: expected.Default.concat("Turn me over.") }))

        open({ launchPhrase: true })
        compare(suggested().pop(), "Turn me over.")
        compare(cells(slot => slot.category !== null).map(slot => slot.speech),
                ["Greetings", "Wants", "Questions", "Care", "Statements"])
    }

    function test_aPhraseIsDeletedOnlyFromUncategorised() {
        const expected = byName(phrases.loadedPhrases)
        edit()
        use("Greetings")
        use("Remove")
        use("Welcome.")
        use("Remove from category")
        use("Save")
        expected.Uncategorised = expected.Greetings.slice(2, -1)
        delete expected.Greetings
        compare(saved(), expected)
        compare(phrases.loadedPhrases.phrases.length, 35)
    }

    function test_cancelDropsTheEdits() {
        const before = JSON.stringify(phrases.loadedPhrases)
        edit()
        use("Hello.")
        use("Edit", 1)
        type("Hi.")
        use("Cancel")
        compare(JSON.stringify(phrases.loadedPhrases), before)
    }

    function test_aFailedRenumberingSavesNothing() {
        phrases.loadedPhrases.categories[3].id = 1
        const before = desktop.readFile("phrases.json")
        edit()
        use("Save")
        verify(editor.visible)
        compare(desktop.readFile("phrases.json"), before)
    }

    function test_manyCategoriesArePaged() {
        const categories = Array.from({ length: 18 }, (_, index) => ({ id: index + 1, text: "C" + index, phrases: [] }))
        phrases.persistent = { phrases: [],
                               categories: phrases.loadedPhrases.categories.slice(0, 2).concat(categories) }
        phrases.loadPhrases()
        open({ launchPhrase: true })
        choose("Next", "Next")
        verify(!cell("C2") && cell("C3") && cell("C17"))
        choose("Prev")
        verify(cell("C0"))
    }

    function test_damagedDocumentsStillOpen() {
        for (const [document, expected] of [
            [{ phrases: [{ id: 1, text: "Hi." }] }, []],
            [{ phrases: 5, categories: [null, { id: "x" }, { id: 0, phrases: 1, text: 2, source: 3 }] }, []],
            [{ phrases: [7, { id: 2, text: "Hi." }, { id: 3, text: [null] }],
               categories: [{ id: 0, text: "", phrases: [99, "1", 2, 3] }] }, ["Hi."]]
        ]) {
            phrases.persistent = document
            phrases.loadPhrases()
            open({ launchPhrase: true })
            compare(suggested(), expected)
            edit()
            use("Save")
            verify(!editor.visible)
        }
    }

    function test_anOlderDocumentIsMendedAtOnce() {
        phrases.persistent = { phrases: [], categories: [{ id: 1, name: "Old", phrases: [] }] }
        phrases.loadPhrases()
        compare(JSON.parse(desktop.readFile("phrases.json")).categories, [{ id: 1, phrases: [], text: "Old" }])
    }

    Component { id: editorComponent; Phrases.PhraseEditor { document: phrases } }
}
