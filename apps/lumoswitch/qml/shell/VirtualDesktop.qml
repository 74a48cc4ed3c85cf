import QtQuick 2.15

// The bounding box of all screens.
Item {
    // The screens' rectangles in global coordinates.
    property var screens: Array.from(Qt.application.screens).map(
        screen => ({ x: screen.virtualX, y: screen.virtualY, width: screen.width, height: screen.height }))

    function getScreenByPosition(position) {
        const found = screenAt(Qt.point(position.x + x, position.y + y))
        if (found)
            return Object.assign(found, { x: found.x - x, y: found.y - y })
        console.log("ERROR: point (" + position.x + "," + position.y + ") was not in any of the " + screens.length
                    + " screens")
        return { succes: false }
    }

    function getScreenByGlobalPosition(globalPos) {
        const found = screenAt(globalPos)
        if (!found)
            console.log("ERROR: did not find screen for global point " + globalPos)
        return found ?? { succes: false }
    }

    function centerToScreen(cursorPos) {
        const found = screenAt(cursorPos)
        if (found)
            return { x: found.x + found.width / 2, y: found.y + found.height / 2, succes: true }
        console.log("ERROR: failed to get screen for given pos: " + cursorPos)
        return { x: 0, y: 0, succes: false }
    }

    // The absolute coordinates, 0 to 65535, that mouse input for the whole desktop takes.
    function getPixelCordinates(posInGlobal) {
        const scaled = (offset, extent) => Math.max(0, Math.min(65535, offset / extent * 65535))
        return Qt.point(scaled(posInGlobal.x - x, width), scaled(posInGlobal.y - y, height))
    }

    function screenAt(point) {
        const found = screens.find(screen => point.x >= screen.x && point.x <= screen.x + screen.width
                                             && point.y >= screen.y && point.y <= screen.y + screen.height)
        return found ? Object.assign({ succes: true }, found) : null
    }

    function extreme(choose, edge) {
        return screens.length ? choose(...screens.map(edge)) : 0
    }

    x: extreme(Math.min, screen => screen.x)
    y: extreme(Math.min, screen => screen.y)
    width: extreme(Math.max, screen => screen.x + screen.width) - x + 1
    height: extreme(Math.max, screen => screen.y + screen.height) - y + 1
}
