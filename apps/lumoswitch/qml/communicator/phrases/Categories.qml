import QtQuick 2.15
import "phrases.js" as Phrases

// Fills the board's category cells, and knows the phrases of the chosen category.
Item {
    id: categories

    required property Item board
    readonly property var document: phrases.loadedPhrases
    readonly property string language: localeConfig.root.current

    property int currentCategory: Phrases.defaultCategory
    // Where in the list of categories the page on show starts.
    property int currentCatIndex: 1
    readonly property var currentPhrases: Phrases.texts(Phrases.phrasesOf(document, currentCategory), language)

    // Another category is the current one.
    signal switched()

    function reset() {
        currentCategory = Phrases.defaultCategory
        currentCatIndex = 1
    }

    function selectCategory(slot) {
        if (slot.category === null)
            return
        currentCategory = slot.category === currentCategory ? Phrases.defaultCategory : slot.category
        placeCategories()
        switched()
    }

    function changeCategories(steps) {
        currentCatIndex = Phrases.pageStart(document, currentCatIndex + steps, categoryCells().length)
        placeCategories()
    }

    function categoryCells() {
        return board.cellsThatDo("selectCategory")
    }

    function placeCategories() {
        const offered = Phrases.offeredCategories(document, currentCatIndex, language)
        const cells = categoryCells()
        cells.forEach((slot, index) => {
            const category = offered[index] ?? { id: null, text: "" }
            slot.overlay({ appr: { source: category.source, text: category.text } })
            slot.category = category.id
            slot.marked = category.id === currentCategory
        })
        board.shareFontSize(cells)

        const current = document.categories.filter(category => category.id === currentCategory)
        board.cells.filter(slot => slot.node.infoPanel === "catName")
                   .forEach(slot => slot.setCaption(Phrases.texts(current, language)[0] ?? ""))
    }

    visible: false
    // Saving gives the categories new identifiers.
    onDocumentChanged: reset()

    Connections {
        target: categories.board
        function onResized() { categories.placeCategories() }
    }
}
