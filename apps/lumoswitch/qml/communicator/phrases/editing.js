.pragma library
.import "phrases.js" as Phrases

// The edits of a repaired phrases document. A phrase without any category is gone at the next save.

const fixedRows = 2

function remove(list, element) {
    if (list.includes(element))
        list.splice(list.indexOf(element), 1)
}

function highestId(list) {
    return Math.max(0, ...list.map(entry => entry.id))
}

// Moves an element by `steps` among the elements from `first` on. Returns whether it could.
function move(list, index, steps, first = 0) {
    const to = index + steps
    if (Math.min(index, to) < first || Math.max(index, to) >= list.length)
        return false
    list.splice(to, 0, list.splice(index, 1)[0])
    return true
}

// What the editor shows of an entry: its text, else that of another language, else nothing.
function shownText(entry, language) {
    const own = Phrases.texts([entry], language)[0]
    if (own || typeof entry.text === "string")
        return own ?? ""
    console.log(`ERROR: could not get ${language} translation in phrase editor`)
    const other = entry.text.find(candidate => candidate.translation !== "")
    return other ? other.lang + ":" + other.translation : ""
}

function setText(entry, language, translation) {
    if (typeof entry.text === "string")
        entry.text = translation
    else if (entry.text.some(candidate => candidate.lang === language))
        entry.text.find(candidate => candidate.lang === language).translation = translation
    else
        entry.text.push({ lang: language, translation })
}

function addCategory(document, language, name) {
    const text = [{ lang: language, translation: name }]
    document.categories.push({ id: highestId(document.categories) + 1, text, phrases: [] })
}

function removeCategory(document, category) {
    if (category.id === Phrases.defaultCategory)
        return console.log("Error: tried to delete default gategory. Aborting")
    if (category.id === Phrases.uncategorised)
        return console.log("Error: tried to delete uncategorised gategory. Aborting")
    Phrases.phrasesOf(document, category.id).forEach(phrase => removeFromCategory(document, phrase, category))
    remove(document.categories, category)
}

function moveCategory(document, index, steps) {
    const id = document.categories[index].id
    if (id === Phrases.defaultCategory)
        console.log("Error: trying to move default category. Can't do that.")
    else if (id === Phrases.uncategorised)
        console.log("Error: trying to move uncategorised category. Can't do that.")
    return move(document.categories, index, steps, fixedRows)
}

function addPhrase(document, category, language, translation) {
    if (category.id === Phrases.uncategorised)
        return console.log("Error: trying to add to uncategorised. That's a paddlin'")
    const id = highestId(document.phrases) + 1
    document.phrases.push({ id, text: [{ lang: language, translation }], categories: [category.id] })
    category.phrases.push(id)
}

// The phrase comes last in the categories that it joins.
function setCategories(document, phrase, ids) {
    phrase.categories = ids.length > 0 ? ids.slice() : [Phrases.uncategorised]
    for (const category of document.categories) {
        if (!phrase.categories.includes(category.id))
            remove(category.phrases, phrase.id)
        else if (!category.phrases.includes(phrase.id))
            category.phrases.push(phrase.id)
    }
}

function removeFromCategory(document, phrase, category) {
    const others = phrase.categories.filter(id => id !== category.id)
    if (category.id === Phrases.uncategorised) {
        remove(category.phrases, phrase.id)
        phrase.categories = others
    } else {
        setCategories(document, phrase, others)
    }
}

// A copy of the document as it is stored: identifiers follow the order of the lists. Null, and a line in the log,
// when that cannot be done.
function renumbered(document) {
    const phrases = document.phrases.filter(phrase => phrase.categories.length > 0)
    const oldPhraseIds = phrases.map(phrase => phrase.id)
    const oldCategoryIds = document.categories.map(category => category.id)
    const problem = problemOf(document, oldPhraseIds, oldCategoryIds)
    if (problem) {
        console.log(problem)
        return null
    }

    const phraseId = old => oldPhraseIds.indexOf(old) + 1
    const categoryId = old => old === Phrases.uncategorised ? old : oldCategoryIds.indexOf(old) - 1
    return Object.assign({}, document, {
        phrases: phrases.map(phrase => Object.assign({}, phrase, {
            id: phraseId(phrase.id),
            categories: phrase.categories.filter(id => oldCategoryIds.includes(id)).map(categoryId)
        })),
        categories: document.categories.map(category => Object.assign({}, category, {
            id: categoryId(category.id),
            phrases: category.phrases.filter(id => oldPhraseIds.includes(id)).map(phraseId)
        }))
    })
}

function problemOf(document, phraseIds, categoryIds) {
    const repeated = ids => ids.find((id, index) => ids.indexOf(id) !== index)
    if (repeated(phraseIds) !== undefined)
        return "Error: could not save. Two phrases with same ID"
    if (repeated(categoryIds) !== undefined)
        return "Error: could not save. Two categories with same ID. problem ID: " + repeated(categoryIds)
    const highest = highestId(document.phrases)
    const stray = [].concat(...document.categories.map(category => category.phrases)).find(id => id > highest)
    return stray === undefined ? "" : `Error: old id ${stray} points outside of id range`
}
