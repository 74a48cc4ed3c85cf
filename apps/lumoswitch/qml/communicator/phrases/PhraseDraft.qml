import QtQuick 2.15
import "editing.js" as Editing
import "phrases.js" as Phrases

// The phrase editor's own copy of the phrases, and what is selected in it.
QtObject {
    property var document: ({ phrases: [], categories: [] })
    property string language

    property int categoryIndex: 1
    // Among the phrases of the selected category; -1 for none.
    property int phraseIndex: -1
    // The identifiers of the marked categories while those of the selected phrase are being chosen, else null.
    property var marks: null

    readonly property bool marking: marks !== null
    readonly property bool ownCategory: categoryIndex >= Editing.fixedRows
    readonly property var categoryRows: document.categories.map(row)
    readonly property var phraseRows: category() ? Phrases.phrasesOf(document, category().id).map(row) : []

    function row(entry) {
        return { id: entry.id, text: Editing.shownText(entry, language) || qsTr("no valid translation"),
                 source: entry.source ?? "" }
    }

    function category() { return document.categories[categoryIndex] }
    function phrase() { return Phrases.phrasesOf(document, category().id)[phraseIndex] }

    function selectCategory(index) {
        phraseIndex = -1
        categoryIndex = index
    }

    function clickCategory(index) {
        const id = document.categories[index].id
        if (!marking)
            selectCategory(index === categoryIndex ? 0 : index)
        else if (id !== Phrases.uncategorised)
            marks = marks.includes(id) ? marks.filter(other => other !== id) : marks.concat(id)
    }

    function clickPhrase(index) {
        phraseIndex = index === phraseIndex ? -1 : index
    }

    function setText(entry, text) {
        Editing.setText(entry, language, text)
        documentChanged()
    }

    function setPicture(index, source) {
        if (source)
            document.categories[index].source = source
        else
            delete document.categories[index].source
        documentChanged()
    }

    function addCategory() {
        Editing.addCategory(document, language, qsTr("Enter text here"))
        documentChanged()
        selectCategory(document.categories.length - 1)
    }

    function removeCategory() {
        const removed = category()
        selectCategory(0)
        Editing.removeCategory(document, removed)
        documentChanged()
    }

    function moveCategory(steps) {
        if (Editing.moveCategory(document, categoryIndex, steps))
            categoryIndex += steps
        documentChanged()
    }

    function addPhrase() {
        Editing.addPhrase(document, category(), language, qsTr("Enter text here"))
        documentChanged()
        phraseIndex = category().phrases.length - 1
    }

    function removePhrase() {
        Editing.removeFromCategory(document, phrase(), category())
        phraseIndex = -1
        documentChanged()
    }

    function movePhrase(steps) {
        if (Editing.move(category().phrases, phraseIndex, steps))
            phraseIndex += steps
        documentChanged()
    }

    function toggleMarking() {
        if (!marking) {
            marks = phrase().categories.filter(id => id !== Phrases.uncategorised)
            return
        }
        const marked = phrase()
        Editing.setCategories(document, marked, marks)
        marks = null
        phraseIndex = category().phrases.indexOf(marked.id)
        documentChanged()
    }

    onLanguageChanged: selectCategory(1)
}
