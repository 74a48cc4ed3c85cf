import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../widgets" as Widgets

// The Buttons section of the settings window: a panel for each switch.
ColumnLayout {
    id: section

    readonly property real cellWidth: UINative.scaleX(main.config.root.buttonWidth)
    readonly property real cellHeight: UINative.scaleY(main.config.root.buttonHeight)

    function add(button) {
        shown.append({ identifier: button.identifier })
        const panel = panels.itemAt(shown.count - 1)
        panel.init()
        panel.load(button.loaded ? entryOf(button, main.config.root) : undefined)
    }

    function remove(button) {
        const index = indexOf(button)
        if (index >= 0)
            shown.remove(index)
    }

    function panelOf(button) {
        return panels.itemAt(indexOf(button))
    }

    // The button set has saved first, so every switch has its entry.
    function save(config) {
        for (let index = 0; index < panels.count; ++index) {
            const panel = panels.itemAt(index)
            panel.save(entryOf(panel.button, config) ?? {})
        }
        return config
    }

    function relayout() {
        grid.forceLayout()
    }

    function indexOf(button) {
        for (let index = 0; index < shown.count; ++index) {
            if (shown.get(index).identifier === button.identifier)
                return index
        }
        return -1
    }

    function entryOf(button, config) {
        const entries = Array.isArray(config.buttons) ? config.buttons : []
        return entries.find(entry => entry instanceof Object && !Array.isArray(entry)
                                     && (Number(entry.identifier) || 0) === button.identifier)
    }

    spacing: UINative.scaleY(7)

    Widgets.ToggleSwitch {
        text: qsTr("Accept new buttons")
        checked: buttons.acceptNewButtons
        onToggled: {
            buttons.acceptNewButtons = checked
            main.config.markChanged()
        }
    }

    Flow {
        id: grid
        Layout.fillWidth: true

        Repeater {
            id: panels
            model: ListModel { id: shown }

            ButtonPanel {
                required property var identifier

                button: buttons.get(identifier)
                width: Math.min(section.cellWidth, grid.width)
                height: section.cellHeight
            }
        }
    }
}
