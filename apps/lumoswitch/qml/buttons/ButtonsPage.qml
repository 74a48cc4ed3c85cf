import QtQuick 2.15
import Buttons 1.0
import "../widgets" as Widgets

// The input and scanning settings of the whole program.
Widgets.SettingsPage {
    page: "Buttons settings"

    Widgets.Button {
        text: qsTr("New empty button")
        tooltipText: qsTr("Add button with no activating device")
        onClicked: buttons.add(null, true)
    }

    Widgets.SettingsText { text: qsTr("Capturing input:") + " " + (inputListener.listening ? qsTr("Yes") : qsTr("No")) }

    Widgets.ConfirmingCheckRow {
        checkText: qsTr("Listen mouse buttons")
        messageText: checkText
        tooltipText: qsTr("Mouse buttons activate the switches")
        checked: main.config.root.listenMouse
        onShouldSave: main.config.set("listenMouse", checked)
    }

    Widgets.ConfirmingCheckRow {
        checkText: qsTr("Listen keyboard keys")
        messageText: checkText
        tooltipText: qsTr("Keyboard keys activate the switches")
        checked: main.config.root.listenKeyboard
        onShouldSave: main.config.set("listenKeyboard", checked)
    }

    Widgets.SettingsGroupCaption { text: qsTr("Delays for new buttons") }
    Widgets.ConfigDurationSlider {
        key: "pressDelay"; text: qsTr("Press delay"); from: 0; to: 1000
        tooltipText: interfaceConfig.pressDelayTooltip
    }
    Widgets.ConfigDurationSlider {
        key: "repeatDelay"; text: qsTr("Repeat delay"); from: 100; to: 10000
        tooltipText: interfaceConfig.repeatDelayTooltip
    }

    Widgets.SettingsGroupCaption { text: qsTr("Scanning") }
    Widgets.ConfigDurationSlider {
        key: "stepping.delay"; text: qsTr("Delay"); from: 500; to: 5000
        tooltipText: interfaceConfig.delayTooltip
        onMoved: main.config.notifySteppingSetting(Configuration.Delay)
    }
    Widgets.ConfigDurationSlider {
        key: "stepping.firstStepDelay"; text: qsTr("First step delay"); from: 100; to: 2000
        tooltipText: interfaceConfig.firstStepDelayTooltip
        // Until the slider is moved there is no delay, which lies outside its range.
        valueText: textOf(main.config.value(key))
        onMoved: main.config.notifySteppingSetting(Configuration.FirstDelay)
    }
    Widgets.ConfigSlider {
        key: "stepping.repeats"; text: qsTr("Repeats"); from: 1; to: 5; fractionDigits: 0
        tooltipText: interfaceConfig.repeatsTooltip
        onMoved: main.config.notifySteppingSetting(Configuration.Repeats)
    }
    Widgets.ConfigSlider {
        key: "stepping.iconSize"; text: qsTr("Icon size"); from: 20; to: 200; fractionDigits: 0
        unitText: qsTr("pixels"); tooltipText: qsTr("Iconsize in scanning")
    }
    Widgets.ConfigSlider {
        key: "stepping.fontSize"; text: qsTr("Font size"); from: 10; to: 42; fractionDigits: 0
        unitText: qsTr("points"); tooltipText: interfaceConfig.fontSizeTooltip
        onMoved: main.config.notifySteppingSetting(Configuration.FontSize)
    }
}
