.pragma library

// The colour themes. A target is the scanning windows or the full-screen communicator; each has its own choice.

const scanningKey = "colors"
const fullScreenKey = "fullScreen.globalSettings.colors"

const builtIn = [
    { // Light
        bGColor: "#FFFFFF", fillColor: "#cfcfcf", textColor: "#000000", steppingTargetBorder: "#58a7ce",
        steppingTargetFill: "#84d6ff", steppingLockFill: "#cfd6de", categroyFill: "#b3b9c5"
    },
    { // Dark
        bGColor: "#000000", fillColor: "#000000", textColor: "#bcbcbc", steppingTargetBorder: "#58a7ce",
        steppingTargetFill: "#84d6ff", steppingLockFill: "#d2dbe0", categroyFill: "#4a4a4a"
    },
    { // Console
        bGColor: "#000000", fillColor: "#000000", textColor: "#2bef2b", steppingTargetBorder: "#2bef2b",
        steppingTargetFill: "#98ff10", steppingLockFill: "#daefbd", categroyFill: "#3c433a"
    }
]
const customIndex = builtIn.length

function isTheme(index) {
    return Number.isInteger(index) && index >= 0 && index <= customIndex
}

// `stored` is a target's { currentTheme, customTheme }.
function indexOf(stored) {
    const index = Number(stored && stored.currentTheme)
    return isTheme(index) ? index : 0
}

// Qt.tint() answers null to a text that names no colour.
function isColor(text) {
    return typeof text === "string" && Qt.tint(text, "transparent") !== null
}

function colorsOf(stored) {
    const index = indexOf(stored)
    if (index !== customIndex)
        return builtIn[index]

    const custom = stored.customTheme || {}
    const colors = {}
    for (const name of Object.keys(builtIn[0]))
        colors[name] = isColor(custom[name]) ? custom[name] : builtIn[0][name]
    return colors
}
