.pragma library

// How the communicator's settings change the items of the layout.

const noFunction = "dummyFunction"

function blanked(item, changes) {
    const appr = Object.assign({}, item.appr, { source: "empty.svg", text: "" })
    return Object.assign({}, item, { appr, speech: "" }, changes)
}

function disabled(item) {
    return blanked(item, { "function": noFunction, functionParameters: [], key: "" })
}

function needsCode(isExit, isShutdown, exitCode) {
    return exitCode.usesCode && isExit === true && !(isShutdown && exitCode.showShutDown)
}

// A copy of an item of a screen, as its cell is to be made.
function forScreen(item, config, parvelEdition) {
    const copy = Object.assign({}, item, { pressCooldown: config.pressCooldown })
    if (item["function"] === "toggleAlarm" && !config.alarm.showAlarm)
        return disabled(copy)
    if (item["function"] === "toggleUpper" && config.onlyUpper)
        return disabled(copy)
    if (needsCode(item.isExit, item.isShutdown, config.exitCode))
        return blanked(copy)
    if (item.key === " " && parvelEdition) {
        const logo = { source: "parvel_logo_small_white.png", noscale: true, text: "" }
        return Object.assign(copy, { appr: Object.assign({}, item.appr, logo), speech: item.appr.text })
    }
    return copy
}

// An item of an overlay, as it is to be laid over the cell that was made from `under`.
function forOverlay(item, under, config) {
    if (item["function"] === "toggleUpper" && config.onlyUpper)
        return disabled(item)
    if (needsCode(item.isExit, false, config.exitCode) && !under.isExit)
        return blanked(item)
    return item
}

// The names of the letter overlays that the layout offers for a language.
function letterStates(layout, language) {
    const entries = layout.letterStateNames
    return (entries.find(entry => entry.lang === language) ?? entries[0]).states
}

function letterIndex(states, stored) {
    return states[stored] === undefined ? 0 : Number(stored)
}
