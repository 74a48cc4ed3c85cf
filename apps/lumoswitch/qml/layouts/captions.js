.pragma library

// A caption is a text, or a list of {lang, translation}.
function inLanguage(caption, language) {
    if (!Array.isArray(caption))
        return caption === undefined || caption === null ? "" : String(caption)
    const entry = caption.find(candidate => candidate.lang === language)
    return entry ? entry.translation : ""
}

// Breaks a text at a blank into the words that `fits` takes and the rest. Gives the whole text as
// the only line where there is no such break.
function splitInTwo(text, fits) {
    const words = text.split(" ")
    let taken = 0
    while (taken < words.length && fits(words.slice(0, taken + 1).join(" ")))
        ++taken
    return taken === 0 || taken === words.length
            ? [text] : [words.slice(0, taken).join(" "), words.slice(taken).join(" ")]
}
