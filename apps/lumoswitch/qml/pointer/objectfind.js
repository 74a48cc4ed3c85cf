.pragma library

var defaults = {
    objectStepDelay: 1000,
    firstStepDelay: 300,
    repeats: 1,
    objectMoveSpeed: 300,
    instantMove: false,
    pointerRadius: 15,
    pointerColor: "Red",
    pointerOpacity: 0.6,
    screenRegions: 1,
    borderColor: "black",
    borderWidth: 2
}

function moved(rect, dx, dy) {
    return { x: rect.x + dx, y: rect.y + dy, width: rect.width, height: rect.height }
}

// Divides elements among `regionCount` bands of the screen, each in reading order of the elements' `mousePoint`.
// Elements in one slice, of about a twentieth of the height, count as one line. Those above or below are dropped.
function sortObjectsList(elements, regionCount, height) {
    const slicesPerRegion = Math.ceil(20 / regionCount)
    const sliceCount = regionCount * slicesPerRegion
    const regions = Array.from({ length: regionCount }, () => [])
    const sliceOf = element => Math.floor(element.mousePoint.y * sliceCount / height)
    elements.map((element, index) => ({ element, index, slice: sliceOf(element) }))
        .filter(entry => entry.slice >= 0 && entry.slice < sliceCount)
        .sort((a, b) => a.slice - b.slice || a.element.mousePoint.x - b.element.mousePoint.x || b.index - a.index)
        .forEach(entry => regions[Math.floor(entry.slice / slicesPerRegion)].push(entry.element))
    return regions
}
