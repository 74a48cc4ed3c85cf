.pragma library
.import QtQuick 2.15 as Quick

// The visible items below `root` that match, in document order.
function findAll(root, matches) {
    return Array.from(root.children).filter(child => child.visible).reduce(
        (found, child) => found.concat(matches(child) ? [child] : [], findAll(child, matches)), [])
}

// The first visible control below `root` that has this text or accessible name, or null.
function find(root, name) {
    return findAll(root, item => item.hoverEnabled !== undefined
                                 && (item.text === name || item.Quick.Accessible.name === name))[0] ?? null
}

// Acts as a click does, wherever the control has been scrolled to and whichever window has the focus.
function press(button) {
    if (button.checkable && !(button.autoExclusive && button.checked)) {
        button.toggle()
        button.toggled()
    }
    button.clicked()
}

// Chooses the entry with this text from a combo box, as the user would.
function pick(comboBox, text) {
    comboBox.currentIndex = comboBox.find(text)
    comboBox.activated(comboBox.currentIndex)
}
