import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import "../widgets" as Widgets
import "presssounds.js" as PressSounds

// What a button is like, whatever its function: its delays, its sound and what presses it.
Widgets.ColumnLayout {
    id: settings

    required property ButtonModel button
    // The option of the command line that names the button's present function.
    property string functionOption

    function edit(changes) {
        Object.assign(button, changes)
        main.config.markChanged()
    }

    function chooseSound() {
        // These rows may be gone by the time the dialog answers, and so may the button.
        const target = button, config = main.config
        soundFileChoser.choose(url => {
            target.customPresSound = url.toString()
            config.markChanged()
        })
    }

    Widgets.SettingsGroupCaption { text: qsTr("Delays") }

    Widgets.DurationSlider {
        text: qsTr("Press delay"); from: 0; to: 1000; tooltipText: interfaceConfig.pressDelayTooltip
        value: settings.button.pressDelay
        onMoved: settings.edit({ pressDelay: value })
    }

    Widgets.CheckBox {
        text: qsTr("No repeats")
        checked: settings.button.noRepeat
        onToggled: settings.edit({ noRepeat: checked })
    }

    Widgets.DurationSlider {
        visible: !settings.button.noRepeat
        text: qsTr("Repeat delay"); from: 100; to: 10000; tooltipText: interfaceConfig.repeatDelayTooltip
        value: settings.button.repeatDelay
        onMoved: settings.edit({ repeatDelay: value })
    }

    Widgets.ComboBoxRow {
        captionText: qsTr("Press sound")
        tooltipText: qsTr("Sound when button is pressed")
        model: [qsTr("No sound"), qsTr("Typewriter"), "Pop", qsTr("Hollow"), qsTr("Name"), qsTr("Custom")]
        currentIndex: settings.button.presSoundIndex
        onActivated: settings.edit({ presSoundIndex: index })
    }

    Widgets.CaptionRow {
        visible: settings.button.presSoundIndex === PressSounds.custom
        captionText: qsTr("Used sound")

        Widgets.SettingsText {
            text: settings.button.customPresSound.split("/").pop()
            Layout.fillWidth: true
        }

        Widgets.Button {
            diWidth: 60
            text: qsTr("set")
            tooltipText: qsTr("Set custom press sound for button")
            onClicked: settings.chooseSound()
        }
    }

    Widgets.CommandLineCommandRow {
        captionText: qsTr("Press button")
        executeText: settings.button.getCommand()
    }

    Widgets.CommandLineCommandRow {
        captionText: qsTr("Use function")
        executeText: settings.button.getCommand() + " " + settings.functionOption
    }

    Widgets.SettingsGroupCaption { text: qsTr("Activators") }
    Activators { button: settings.button }
}
