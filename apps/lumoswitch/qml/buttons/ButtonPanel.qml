import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import UINative 1.0
import "../widgets" as Widgets

// One switch in the settings window: its name, its general settings and the choice of its function.
Item {
    id: buttonPanel

    required property ButtonModel button
    // The entry that the panel was loaded from.
    property var config: ({})
    readonly property alias functions: functions

    function init() {
        for (const panel of functions.panels)
            panel.init(button)
        useCurrentFunction()
    }

    function load(newConfig) {
        config = Object.assign({}, config, newConfig)
        for (const panel of functions.panels)
            panel.load(config[panel.settingsKey])

        const stored = functions.panels.findIndex(panel => panel.actuator.identifier === config.currentActuator)
        functions.indexChangeSaves = false
        tabs.setCurrentIndex(Math.max(0, functions.actuatorIndexToTabButton(Math.max(0, stored))))
        functions.indexChangeSaves = true
    }

    // A panel holds all that it was loaded with. What the entry says may be a removed button's, whose identifier
    // this one has inherited.
    function save(entry) {
        for (const panel of functions.panels)
            entry[panel.settingsKey] = panel.save({})
        entry.currentActuator = button.actuator.identifier
        return entry
    }

    function setDimensions(gWidth, gHeight) {
        width = gWidth
        height = gHeight
    }

    function getActuatorCommand() {
        const current = functions.panels.find(panel => panel.actuator === button.actuator)
        return current ? "-f " + current.functionNumber : "no actuator!"
    }

    function useCurrentFunction() {
        button.actuator = (functions.currentItem ?? functions.panels[0]).actuator
    }

    function executeExternal(functionNumber, targetId) {
        const panel = functions.panelFor(functionNumber)
        if (!panel)
            console.log("Got external command with unknown target actuator: " + functionNumber)
        else if (panel.actuator.takeCommand(targetId))
            return

        const actuator = panel ? panel.actuator : button.actuator
        externalEvent.type = ButtonEvent.TypePressed
        actuator.pressed(externalEvent)
        externalEvent.type = ButtonEvent.TypeReleased
        actuator.released(externalEvent)
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: button.displayName

    ButtonEvent { id: externalEvent; button: buttonPanel.button }
    PressSound { button: buttonPanel.button }

    Connections {
        target: buttonPanel.button
        function onExecuteExternal(targetActuator, targetId) { buttonPanel.executeExternal(targetActuator, targetId) }
    }

    Connections {
        target: nr

        function onRemovingModel(exitingModel) {
            buttonPanel.button.removeModel(exitingModel)
            main.config.markChanged()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.rightMargin: UINative.scaleX(12)
        anchors.bottomMargin: UINative.scaleY(12)
        spacing: 0

        ButtonTitle {
            button: buttonPanel.button
            Layout.bottomMargin: UINative.scaleY(4)
            onSettingsWanted: generalSettings.open()
        }

        Widgets.TabBar {
            id: tabs
            Layout.fillWidth: true

            Repeater {
                model: functions.panels

                Widgets.SwitchPanelTabButton {
                    icon.source: modelData.icon
                    tooltipText: modelData.tooltipText
                    implicitHeight: UINative.scaleY(36)
                    Accessible.name: modelData.title
                }
            }
        }

        Widgets.TabPanelContainer {
            Layout.fillWidth: true
            Layout.fillHeight: true

            contentItem: ColumnLayout {
                spacing: UINative.scaleY(4)

                Widgets.SettingsCaption { text: functions.currentItem ? functions.currentItem.title : "" }

                Widgets.ScrollArea {
                    id: page

                    contentHeight: functions.height
                    interactive: contentHeight > height
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ButtonFunctions {
                        id: functions

                        width: page.availableWidth
                        controllingBar: tabs
                        onCurrentItemChanged: {
                            page.contentY = 0
                            buttonPanel.useCurrentFunction()
                        }
                    }
                }
            }
        }
    }

    Widgets.SettingsPopup {
        id: generalSettings

        y: UINative.scaleY(36)
        width: UINative.scaleX(420)
        rows: GeneralSettings { button: buttonPanel.button; functionOption: buttonPanel.getActuatorCommand() }
    }
}
