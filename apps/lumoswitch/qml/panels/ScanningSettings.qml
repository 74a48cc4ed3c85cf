import QtQuick 2.15
import "../widgets" as Widgets

// A panel's own scanning settings, each of which can follow the global one of the Buttons page instead.
// Declare it in the panel, and show its `controls` with a ControlsLoader.
QtObject {
    id: settings

    required property ActuatorPanel panel

    // Where the panel keeps each setting, by the name that it has in "stepping.binds" and among the global ones.
    readonly property var keys: ({
        fontSize: "stepping.fontSize",
        delay: "stepping.stepping.delay",
        firstStepDelay: "stepping.stepping.firstStepDelay",
        repeats: "stepping.stepping.repeats"
    })

    function globalValue(name) {
        return main.config.root.stepping[name]
    }

    function isBound(name) {
        return panel.value("stepping.binds." + name)
    }

    function bind(name, bound) {
        panel.set("stepping.binds." + name, bound)
        follow()
    }

    function choose(name, value) {
        panel.set(keys[name], value)
        if (value !== globalValue(name))
            bind(name, false)
    }

    function follow() {
        for (const name of Object.keys(keys).filter(isBound))
            panel.store(keys[name], globalValue(name))
    }

    readonly property Connections _whenLoaded: Connections {
        target: settings.panel
        function onLoaded() { settings.follow() }
    }

    readonly property Connections _whenGlobalsChange: Connections {
        target: main.config
        function onNotifySteppingSetting() { settings.follow() }
    }

    readonly property Component controls: Widgets.ColumnLayout {
        BindableSlider {
            scanning: settings; name: "fontSize"
            slider { text: qsTr("Font size"); from: 10; to: 42; fractionDigits: 0; unitText: qsTr("points") }
            slider.tooltipText: interfaceConfig.fontSizeTooltip
        }
        BindableSlider {
            scanning: settings; name: "delay"
            slider { text: qsTr("Delay"); from: 500; to: 5000; tooltipText: interfaceConfig.delayTooltip }
        }
        BindableSlider {
            scanning: settings; name: "firstStepDelay"
            slider {
                text: qsTr("Start delay"); from: 100; to: 2000; tooltipText: interfaceConfig.firstStepDelayTooltip
            }
        }
        BindableSlider {
            scanning: settings; name: "repeats"
            slider { text: qsTr("Repeats"); from: 1; to: 5; fractionDigits: 0; unitText: "" }
            slider.tooltipText: interfaceConfig.repeatsTooltip
        }
    }
}
