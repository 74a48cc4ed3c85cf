import QtQuick 2.15
import UINative 1.0
import "../../widgets" as Widgets

SettingsRows {
    id: rows

    Widgets.SettingsGroupCaption { text: qsTr("Scanning"); topPadding: UINative.scaleY(10) }

    Widgets.ConfigDurationSlider {
        store: rows.store; key: rows.prefix + "stepping.delay"
        text: qsTr("Delay"); from: 500; to: 5000; tooltipText: interfaceConfig.delayTooltip
    }

    Widgets.ConfigDurationSlider {
        store: rows.store; key: rows.prefix + "stepping.firstStepDelay"
        text: qsTr("Start delay"); from: 100; to: 2000; tooltipText: interfaceConfig.firstStepDelayTooltip
    }

    Widgets.ConfigSlider {
        store: rows.store; key: rows.prefix + "stepping.repeats"
        text: qsTr("Repeats"); from: 1; to: 5; fractionDigits: 0; tooltipText: interfaceConfig.repeatsTooltip
    }

    Widgets.ConfigDurationSlider {
        store: rows.store; key: rows.prefix + "stepping.repressTime"
        text: qsTr("Repress time"); from: 100; to: 2000; tooltipText: interfaceConfig.repressSliderTooltip
    }

    Widgets.ConfigDurationSlider {
        store: rows.store; key: rows.prefix + "stepping.longPress"
        text: qsTr("Long press time"); from: 100; to: 10000; tooltipText: interfaceConfig.longPressTooltip
    }

    CooldownSlider { store: rows.store; key: rows.prefix + "pressCooldown" }
}
