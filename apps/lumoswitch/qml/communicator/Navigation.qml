import QtQuick 2.15

// The way through the screens of the full-screen layout.
QtObject {
    property var screenLayouts: []
    // The screens that led here, as {layout, substate}; the last is the one on show.
    property var pathToCurrent: []

    // `substate` is the overlay that belongs to this visit, or empty.
    signal opened(var screenLayout, string substate)

    function setLayout(name, substate = "") {
        replaceLast(0, name, substate)
    }

    function setExitState() {
        setLayout("exitLayout", "exitState")
    }

    function stepUp() {
        const previous = pathToCurrent[pathToCurrent.length - 2]
        if (previous)
            replaceLast(2, previous.layout, previous.substate)
        else
            setExitState()
    }

    function toggleLayout(names) {
        const index = names.indexOf(current().layout)
        replaceLast(index < 0 ? 0 : 1, names[(index + 1) % names.length], "")
    }

    function reloadBaseLayout() {
        replaceLast(1, current().layout, "")
    }

    function reloadLayout() {
        replaceLast(1, current().layout, current().substate)
    }

    function current() {
        return pathToCurrent[pathToCurrent.length - 1]
    }

    function replaceLast(count, name, substate) {
        const screenLayout = screenLayouts.find(candidate => candidate.name === name)
        if (!screenLayout)
            return console.log("ERROR: could not find layout: " + name)
        pathToCurrent = pathToCurrent.slice(0, pathToCurrent.length - count).concat({ layout: name, substate })
        opened(screenLayout, substate)
    }
}
