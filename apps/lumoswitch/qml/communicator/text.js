.pragma library

// The rules of composing a message. An edit is {from, to, text}: what replaces which part of the line.

const historyLength = 20

function isCased(character) {
    return character.toLowerCase() !== character.toUpperCase()
}

function hasCapital(text) {
    return text !== text.toLowerCase()
}

function startsWithIgnoringCase(text, beginning) {
    return text.toLowerCase().startsWith(beginning.toLowerCase())
}

// What a key types right after a suggestion, whose closing blank does not belong before punctuation.
function afterSuggestion(key) {
    if (/^[:;.,!?"&]$/.test(key))
        return "\b" + key + " "
    return /^[\/\\@-]$/.test(key) ? "\b" + key : key
}

// A suggestion in the case that the user has typed or asked for.
function inTypedCase(suggestion, typed, usingUpperCase) {
    if (hasCapital(typed) && startsWithIgnoringCase(suggestion, typed))
        suggestion = typed + suggestion.slice(typed.length)
    else if (usingUpperCase === 1)
        return suggestion.charAt(0).toUpperCase() + suggestion.slice(1)
    return usingUpperCase === 2 ? suggestion.toUpperCase() : suggestion
}

// Puts a suggestion in place of the word around the cursor.
function completeWord(line, cursor, suggestion) {
    let from = cursor
    let to = cursor
    while (from > 0 && isCased(line[from - 1]))
        --from
    while (to < line.length && isCased(line[to]))
        ++to
    return { from, to, text: inTypedCase(suggestion, line.slice(from, cursor), 0) + " " }
}

// What has been typed of the last clause.
function phraseBeginning(line) {
    return line.split(/[.,!?;():"]/).pop().replace(/^ +/, "")
}

function completePhrase(line, phrase) {
    const from = line.length - phraseBeginning(line).length
    return { from, to: line.length, text: separator(line, from) + phrase + " " }
}

// Keeps a phrase from running into the text before it.
function separator(line, position) {
    return position > 0 && line[position - 1] !== " " ? " " : ""
}

function removeCharacter(line, cursor) {
    const length = /[\ud800-\udbff][\udc00-\udfff]$/.test(line.slice(0, cursor)) ? 2 : 1
    return { from: Math.max(0, cursor - length), to: cursor, text: "" }
}

// Removes the word at the cursor, or the last one, with the blanks after it.
function removeWord(line, cursor) {
    const rest = line.slice(cursor).match(/^[^ ]* */)[0]
    const to = cursor + rest.length
    return { from: line.slice(0, to).replace(/[^ ]* *$/, "").length, to, text: "" }
}

function appendToHistory(history, words) {
    const fresh = words.filter((word, index) => words.indexOf(word) === index)
    const older = history.filter(word => !fresh.includes(word))
    return fresh.concat(older.slice(0, Math.max(0, historyLength - fresh.length)))
}

// What write mode types into the other program, as a list of {string, endWithEnter}.
function output(line, cursor, endWithEnter, hadInitialText) {
    const copy = hadInitialText && (line === "" || line === "\b") ? line + "\b" : line
    if (!endWithEnter || cursor === copy.length)
        return [{ string: line, endWithEnter }]
    return [{ string: copy.slice(0, cursor), endWithEnter: true }, { string: copy.slice(cursor), endWithEnter: false }]
}
