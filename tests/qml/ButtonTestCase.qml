import QtQuick 2.15
import QtTest 1.15
import "controls.js" as Controls

// Steps for tests of buttons and their panels. The buttons that a test adds are removed after it.
TestCase {
    readonly property int patience: 30000
    property var added: []

    when: windowShown

    // A button that has been pressed before, loaded from `entry`. Returns its ButtonPanel.
    function addButton(entry) {
        let button = null
        const note = identifier => button = buttons.get(identifier)
        buttons.added.connect(note)
        buttons.add(null, true)
        buttons.added.disconnect(note)
        button.pressCount = 1
        added.push(button.identifier)

        const panel = switchPanel.buttonPanel.panelOf(button)
        panel.load(entry)
        config.changed = false
        return panel
    }

    function tap(panel) {
        panel.button.press()
        panel.button.release()
    }

    // What a switch that stays down does after its repeat delay.
    function repeatPress(panel) {
        panel.button.repeatDelay = 0
        tryVerify(() => { panel.button.refresh(); return panel.button.event.repeat }, patience)
    }

    // Waits for a visible control below `root`, or anywhere in the settings window.
    function control(name, root) {
        tryVerify(() => Controls.find(root ?? window.contentItem, name), patience, name)
        return Controls.find(root ?? window.contentItem, name)
    }

    function controls(name, root) {
        return Controls.findAll(root ?? window.contentItem, item => item.Accessible.name === name)
    }

    // The steps below work a control as the user's input would, whichever window has the focus.
    function press(item) { Controls.press(item) }

    function slide(slider, value) {
        for (let steps = Math.round(Math.abs(value - slider.value) / slider.stepSize); steps > 0; --steps) {
            if (value > slider.value)
                slider.increase()
            else
                slider.decrease()
        }
        slider.moved()
    }

    function enter(field, text) {
        field.text = text
        field.textEdited()
        field.accepted()
        field.editingFinished()
    }

    // The button's entry as it is in the file after saving.
    function savedEntry(button) {
        config.changed = true
        config.saveLumoswitch()
        return JSON.parse(desktop.readFile("config.json")).buttons.find(entry => entry.identifier === button.identifier)
    }

    function initTestCase() {
        tryVerify(() => window.visible && config.acceptSave, patience)
    }

    function cleanup() {
        removeButtons()
    }

    function removeButtons() {
        for (const identifier of added.splice(0))
            buttons.remove(buttons.get(identifier))
        config.changed = false
    }
}
