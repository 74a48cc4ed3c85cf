.pragma library

// The actions whose `timeToSelect` is the wait time, and those whose is the sleep time.
var waitTimeTypes = ["Left", "Middle", "Right", "Double", "Drag", "ScrollUp", "ScrollDown", "AltTab", "OpenFullscreen"]
var sleepTimeTypes = ["Sleep", "DefaultLeftToggle"]

var wakeupSides = ["Left", "Right", "Top", "Bottom"]

const standardTime = 1500

function waitTimeOf(actions, storedWaitTime) {
    const action = actions.find(action => waitTimeTypes.includes(action.clickType))
                   ?? actions.find(action => !sleepTimeTypes.includes(action.clickType))
    return action ? action.timeToSelect : Number(storedWaitTime) || standardTime
}

function sleepTimeOf(actions) {
    const action = actions.find(action => sleepTimeTypes.includes(action.clickType))
    return action ? action.timeToSelect : standardTime
}

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

function knownSide(side) {
    if (wakeupSides.includes(side))
        return side
    console.log("Error: could not determine wakeup side for value: " + side)
    console.log("Defaulting to left")
    return "Left"
}

// The top left corner of a square at one side of `bounds`, moved onto the outermost screen edge beside it.
function wakeupPlace(side, position, size, bounds, screens) {
    const upright = side === "Left" || side === "Right"
    const [along, length, across, depth] = upright ? ["y", "height", "x", "width"] : ["x", "width", "y", "height"]
    const start = Math.round((bounds[length] - size) * clamp(position, 0, 1))
    const beside = screens.filter(screen => screen[along] < start + size && screen[along] + screen[length] > start)

    let edge
    if (side === "Left" || side === "Top")
        edge = beside.length ? Math.min(...beside.map(screen => screen[across])) : 0
    else
        edge = (beside.length ? Math.max(...beside.map(screen => screen[across] + screen[depth])) : Infinity) - size
    return { [along]: start, [across]: clamp(edge, 0, bounds[depth] - size) }
}

// The top left corner of a pop-up: centred on the pointer and below the rest zone, but within the screen.
function popupPlace(size, pointer, zone, screen) {
    const below = zone.dzY + zone.dzHeight
    return {
        x: Math.round(clamp(pointer.x - size.width / 2, screen.x, screen.x + screen.width - size.width)),
        y: Math.round(below + size.height > screen.y + screen.height ? zone.dzY - size.height : below)
    }
}

// Where mouse input has to aim to hit a pixel. The system rounds down, so the aim is the pixel's middle.
function absolutePosition(virtualDesktop, pixel) {
    return virtualDesktop.getPixelCordinates({ x: pixel.x + 0.5, y: pixel.y + 0.5 })
}
