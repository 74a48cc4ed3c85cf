.pragma library
.import "../../layouts/captions.js" as Captions
.import "../../shell/objects.js" as Objects

// The phrases document: {phrases, categories}, two lists that name each other's entries by identifier.

const uncategorised = -10
const defaultCategory = 0

function byId(list, id) {
    return list.find(entry => entry.id === id)
}

// Older documents call a category's text its name. Returns whether there was one.
function renameOldKeys(document) {
    const old = [].concat(document.categories).filter(category => Objects.isMap(category) && "name" in category)
    for (const category of old) {
        category.text = category.name
        delete category.name
    }
    return old.length > 0
}

function complain(what, value) {
    console.log(`Error: ignoring ${what} in phrases: ${Objects.loggable(value)}`)
}

// The elements of `list` that are usable. Anything else is logged.
function usable(list, what, isUsable) {
    if (!Array.isArray(list)) {
        complain(what, list)
        return []
    }
    list.filter(element => !isUsable(element)).forEach(element => complain(what, element))
    return list.filter(isUsable)
}

function usableEntries(list, what) {
    const isTranslation = entry => Objects.isMap(entry) && typeof entry.translation === "string"
    return usable(list, what, entry => Objects.isMap(entry) && Number.isInteger(entry.id)).map(
        entry => Object.assign({}, entry, {
            text: typeof entry.text === "string" ? entry.text : usable(entry.text, "a text", isTranslation)
        }))
}

// A copy of the document that holds together, whatever has been done to the file. Where the two lists disagree,
// the categories are right.
function repaired(document, builtIn) {
    if (document.categories === undefined)
        console.log("Error: categories did not exist")
    const phrases = usableEntries(document.phrases, "a phrase")
    const stored = usableEntries(document.categories ?? [], "a category")

    const fixed = [uncategorised, defaultCategory].map(
        id => byId(stored, id) ?? Object.assign({}, byId(builtIn.categories, id), { phrases: [] }))
    const categories = fixed.concat(stored.filter(category => !fixed.includes(category)))
    for (const category of categories) {
        category.phrases = usable(category.phrases, "the identifier of a phrase", id => byId(phrases, id))
        if (typeof category.source !== "string")
            delete category.source
    }
    for (const phrase of phrases) {
        if (!categories.some(category => category.phrases.includes(phrase.id)))
            fixed[0].phrases.push(phrase.id)
        phrase.categories = categories.filter(category => category.phrases.includes(phrase.id))
                                      .map(category => category.id)
    }
    return Object.assign({}, document, { phrases, categories })
}

function phrasesOf(document, categoryId) {
    const category = byId(document.categories, categoryId)
    return category ? category.phrases.map(id => byId(document.phrases, id)) : []
}

// The texts of those entries that have one in the language.
function texts(entries, language) {
    return entries.map(entry => Captions.inLanguage(entry.text, language)).filter(Boolean)
}

// The categories that the communicator offers, from the one at `start` on.
function offeredCategories(document, start, language) {
    return document.categories.slice(start).filter(
        category => !category.hideInFullScreen && (category.source || Captions.inLanguage(category.text, language)))
}

// A page of `cellCount` categories starts after "Uncategorised" and does not run past the end.
function pageStart(document, wanted, cellCount) {
    return Math.max(1, Math.min(wanted, document.categories.length - cellCount))
}
