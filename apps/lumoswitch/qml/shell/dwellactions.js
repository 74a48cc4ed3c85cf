.pragma library
.import "objects.js" as Objects

// Converts between the stored dwell actions and the list models that hold them.

const storedKeys = ["name", "image", "clickType", "defaultImage", "defaultName", "clickParameter", "repeats",
                    "alternateImage", "timeToSelect", "defaultAction"]

function pick(entry, keys) {
    const copy = {}
    keys.forEach(key => copy[key] = entry[key])
    return copy
}

function parameterOf(stored) {
    if (typeof stored === "number")
        return { wheelAmount: stored }
    return Objects.isMap(stored) ? stored : {}
}

// The name and picture that the tables give an action, or null when they do not know it.
function standardLook(action, clickTypes, hotkeys) {
    const presetIndex = action.clickType === "Hotkey" ? hotkeys.checkIfPredefined(action.clickParameter) : -1
    if (presetIndex >= 0) {
        const preset = hotkeys.get(presetIndex)
        return { name: preset.text, image: "image://gfx/" + (preset.image || "Ab.svg") }
    }
    const type = clickTypes.getElementByClickType(action.clickType)
    return type.name === "NOT_FOUND" ? null : type
}

// Gives an action the tables' name and picture, where it has none of its own.
function applyStandardLook(action, clickTypes, hotkeys) {
    const look = standardLook(action, clickTypes, hotkeys)
    if (look && action.defaultName)
        action.name = look.name
    if (look && action.defaultImage)
        action.image = look.image
}

// A list model fixes each role's type at its first use, so every field is given one here.
function fromStored(stored, handsfree, clickTypes, hotkeys) {
    const action = {
        name: String(stored.name ?? ""),
        image: String(stored.image ?? ""),
        clickType: String(stored.clickType ?? ""),
        defaultImage: Boolean(stored.defaultImage),
        defaultName: Boolean(stored.defaultName),
        clickParameter: parameterOf(stored.clickParameter),
        repeats: Boolean(stored.repeats),
        toggled: false,
        alternateImage: String(stored.alternateImage ?? "none"),
        timeToSelect: Number(stored.timeToSelect) || Number(handsfree.waitTime) || 1500,
        defaultAction: Boolean(stored.defaultAction)
    }

    applyStandardLook(action, clickTypes, hotkeys)
    if (action.clickType === "DefaultLeftToggle") {
        action.toggled = Boolean(handsfree.useDefaultLeft)
        action.alternateImage = "image://gfx/clickLock.svg"
    }
    return action
}

function load(list, storedActions, handsfree, clickTypes, hotkeys) {
    for (const stored of Array.from(storedActions))
        list.append(fromStored(stored, handsfree, clickTypes, hotkeys))
}

function save(list) {
    return Array.from({ length: list.count }, (_, index) => pick(list.get(index), storedKeys))
}

function take(list, index) {
    if (!(index >= 0 && index < list.count)) {
        console.log("ERROR: tried to take index out of range: " + index)
        return { name: "TAKE_ERROR" }
    }
    const action = pick(list.get(index), storedKeys.concat("toggled"))
    list.remove(index)
    return action
}
