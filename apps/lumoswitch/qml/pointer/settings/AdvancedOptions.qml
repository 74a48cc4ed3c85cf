import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../../widgets" as Widgets
import "../dwell/dwell.js" as Dwell

// The dwell clicker's times, look, wake-up window, default click and pop-up.
Widgets.ColumnLayout {
    id: options

    required property DwellTimes times
    readonly property int lastStart: Math.max(0, dwellClickListModel.count - main.config.root.handsfree.maxDisplayed)

    function limitStartIndex() {
        main.config.set("handsfree.initialDisplayed", Math.min(main.config.root.handsfree.initialDisplayed, lastStart))
    }

    // Not while the binding above is still being evaluated, since it reads the settings too.
    onLastStartChanged: Qt.callLater(limitStartIndex)

    Widgets.DurationSlider {
        text: qsTr("Wait time"); from: 1000; to: 5000
        value: options.times.waitTime
        onMoved: options.times.edit({ waitTime: value })
    }
    Widgets.DurationSlider {
        text: qsTr("Sleep select time"); from: 500; to: 5000
        value: options.times.sleepTime
        onMoved: options.times.edit({ sleepTime: value })
    }
    Widgets.ConfigDurationSlider {
        key: "handsfree.defaultClickTime"; text: qsTr("Default click time"); from: 500; to: 5000
    }
    Widgets.ConfigDurationSlider { key: "handsfree.repeatTime"; text: qsTr("Repeat time"); from: 500; to: 5000 }
    Widgets.ConfigSlider {
        key: "handsfree.dzsize"; text: qsTr("Deadzone size")
        from: 30; to: 100; fractionDigits: 0; unitText: qsTr("pixels")
    }
    Widgets.ConfigColorRow { key: "handsfree.color"; captionText: qsTr("Color ") }
    Widgets.ConfigColorRow { key: "handsfree.lockColor"; captionText: qsTr("Lock Color ") }
    PercentSlider { key: "handsfree.transparency"; text: qsTr("Indicator transparency") }
    Widgets.ConfigSlider {
        key: "handsfree.borderWidth"; text: qsTr("Indicator border width"); to: 10; fractionDigits: 0
    }
    Widgets.ConfigColorRow { key: "handsfree.borderColor"; captionText: qsTr("Border Color ") }
    Widgets.ConfigColorRow { key: "handsfree.clickPositionColor"; captionText: qsTr("Click position color ") }

    Widgets.ConfigComboBox {
        key: "handsfree.wakeupSide"; captionText: qsTr("Wakeup icon edge")
        model: [qsTr("Left"), qsTr("Right"), qsTr("Top"), qsTr("Bottom")]
        values: Dwell.wakeupSides
        onActivated: Qt.callLater(tabWin.sleepPreview)
    }
    Widgets.ConfigSlider {
        key: "handsfree.wakeupPosition"; text: qsTr("Wakeup position"); to: 1; slider.stepSize: 0.01
        onMoved: Qt.callLater(tabWin.sleepPreview)
    }
    Widgets.ConfigSlider {
        key: "handsfree.wakeupHide"; text: qsTr("Wakeup hide amount"); to: 1; slider.stepSize: 0.01
        onMoved: Qt.callLater(tabWin.sleepPreview)
    }

    Widgets.CheckBox {
        id: taskbarPreview
        text: qsTr("Disable window preview in taskbar")
        enabled: systemTasksModule.taskbarPreviewSupported
        checked: systemTasksModule.disableTaskbarPreview
        onToggled: systemTasksModule.setDisableTaskbarPreview(checked)
    }
    Widgets.SettingsInformation {
        visible: taskbarPreview.checked !== systemTasksModule.disableTaskbarPreview
        text: qsTr("Device has to be restarted for this setting to take effect")
        Layout.fillWidth: true
    }

    Repeater {
        model: [
            { text: qsTr("Use default left click in:"), standard: "useDefaultLeft", write: "defaultLeftInFullscreen" },
            {
                text: qsTr("Hide popup when using default left click in:"),
                standard: "defaultLeftMode", write: "defaultLeftModeInFullscreen"
            }
        ]

        Flow {
            id: modes

            required property var modelData

            Layout.fillWidth: true
            Layout.topMargin: UINative.scaleY(5)

            Widgets.SettingsCaption { width: modes.width; wrapMode: Text.Wrap; text: modes.modelData.text }
            Widgets.ConfigCheckBox {
                key: "handsfree." + modes.modelData.standard; text: qsTr("Standard mode"); rightPadding: 2 * spacing
            }
            Widgets.ConfigCheckBox { key: "handsfree." + modes.modelData.write; text: qsTr("Fullscreen write mode") }
        }
    }

    Widgets.SettingsGroupCaption { text: qsTr("Popup display settings") }
    Widgets.ConfigSlider { key: "handsfree.imageSize"; text: qsTr("Icon size"); from: 30; to: 100; fractionDigits: 0 }
    Widgets.ConfigSlider {
        key: "handsfree.maxDisplayed"; text: qsTr("Displayed actions"); from: 1; to: 12; fractionDigits: 0
    }
    Widgets.ConfigSlider {
        key: "handsfree.initialDisplayed"; text: qsTr("Initially displayed"); to: options.lastStart; fractionDigits: 0
        enabled: to > 0

        InitialMark { implicitWidth: UINative.scaleY(20); implicitHeight: implicitWidth }
    }
}
