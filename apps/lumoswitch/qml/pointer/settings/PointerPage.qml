import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../../widgets" as Widgets

Widgets.SettingsPage {
    id: pointerPage

    readonly property bool available: systemTasksModule.transparensyEnabled

    page: "Pointer settings"

    Widgets.SettingsGroupCaption { text: qsTr("Pointer image") }
    RowLayout {
        Widgets.ConfigCheckBox {
            key: "pointerImage.usePointer"; text: qsTr("Use a pointer"); enabled: pointerPage.available
        }
        TransparencyWarning {}
    }
    Widgets.ConfigSlider { key: "pointerImage.size"; text: qsTr("Size"); from: 6; to: 40; fractionDigits: 0 }
    Widgets.ConfigColorRow { key: "pointerImage.color"; captionText: qsTr("Color ") }
    Widgets.ConfigCheckBox { id: animate; key: "pointerImage.animate"; text: qsTr("Animate") }
    PercentSlider {
        key: "pointerImage.amplitude"; text: qsTr("Animation size"); from: 10
        visible: animate.checked
    }
    Widgets.ConfigDurationSlider {
        key: "pointerImage.animationDelay"; text: qsTr("Animation delay"); from: 0; to: 30000
        visible: animate.checked
    }

    Widgets.SettingsGroupCaption { text: qsTr("Pointer guidelines") }
    RowLayout {
        Widgets.ConfigRadioButtons {
            key: "guide.useMode"
            vertical: window.width < UINative.scaleX(600)

            Widgets.RadioButton { text: qsTr("None") }
            Widgets.RadioButton { text: qsTr("Switch moving"); enabled: pointerPage.available }
            Widgets.RadioButton { text: qsTr("moving"); enabled: pointerPage.available }
            Widgets.RadioButton { text: qsTr("always"); enabled: pointerPage.available }
        }
        TransparencyWarning {}
    }
    Widgets.ColumnLayout {
        visible: pointerPage.available

        Widgets.ConfigSlider { key: "guide.thicknes"; text: qsTr("Line thickness"); from: 1; to: 20; fractionDigits: 0 }
        PercentSlider { key: "guide.transparency"; text: qsTr("Transparency") }
        Widgets.ConfigColorRow { key: "guide.color"; captionText: qsTr("Color ") }
    }
}
