.pragma library
.import Buttons 1.0 as Buttons

function isObject(value) {
    return value !== null && typeof value === "object"
}

function isMap(value) {
    return isObject(value) && !Array.isArray(value)
}

// A value for a log line: a text, list or map may hold the user's words, so only its size is shown.
function loggable(value) {
    const shown = JSON.stringify(value)
    return typeof value === "string" || isObject(value) ? Buttons.LogText.withheld(shown) : shown
}

function clone(source) {
    if (!isObject(source))
        return source
    if (Array.isArray(source))
        return source.map(clone)
    if (source instanceof Date) {
        console.log("Cloning dates not supported")
        return null
    }
    const copy = {}
    for (const key of Object.keys(source))
        copy[key] = clone(source[key])
    return copy
}

function mergeKeys(target, source, accepts) {
    if (!isObject(source))
        return target
    for (const key of Object.keys(source).filter(accepts)) {
        if (isObject(source[key]))
            target[key] = merge(isObject(target[key]) ? target[key] : {}, source[key])
        else
            target[key] = source[key]
    }
    return target
}

// Unlike the merge of configuration documents, this one goes into lists, index by index.
function merge(target, source) {
    return mergeKeys(target, source, () => true)
}

// Adds only the keys that the target lacks.
function append(target, source) {
    return mergeKeys(target, source, key => !Object.prototype.hasOwnProperty.call(target, key))
}

// One line for every leaf.
function describe(path, value) {
    if (!isObject(value))
        return [path + ": " + value]
    return Object.keys(value).reduce((lines, key) => lines.concat(describe(path + "." + key, value[key])), [])
}

function valueAt(object, dottedKey) {
    return dottedKey.split(".").reduce((inner, key) => isObject(inner) ? inner[key] : undefined, object)
}

function putAt(object, dottedKey, value) {
    const keys = dottedKey.split(".")
    const last = keys.pop()
    for (const key of keys) {
        if (!isObject(object[key]))
            object[key] = {}
        object = object[key]
    }
    object[last] = value
}

// Picks a language from a list of { lang, translation }. A plain text stands for every language.
function translate(translations, language) {
    if (translations === undefined || typeof translations === "string")
        return translations
    const match = Array.from(translations || []).find(entry => entry && entry.lang === language)
    if (match)
        return match.translation
    console.log("ERROR: could not get " + language + " translation ")
    return null
}
