import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../../widgets" as Widgets

Widgets.SettingsPage {
    page: "Auto clicker settings"

    DwellTimes { id: dwellTimes }

    Widgets.SettingsGroupCaption { text: qsTr("Auto clicker") }
    RowLayout {
        Widgets.ConfigCheckBox { key: "handsfree.use"; text: qsTr("Use auto clicker") }
        TransparencyWarning {}
    }
    Widgets.SliderRow {
        text: qsTr("Speed"); from: 1; to: dwellTimes.presets.length; fractionDigits: 0
        value: main.config.root.handsfree.defaultSetting
        valueText: dwellTimes.presets[Math.max(0, Math.round(value) - 1)].name
        onMoved: dwellTimes.chooseSpeed(value)
    }

    Widgets.Button {
        text: advanced.visible ? qsTr("Hide advanced options") : qsTr("Show advanced options")
        diWidth: 200
        onClicked: advanced.visible = !advanced.visible
    }
    AdvancedOptions { id: advanced; visible: false; times: dwellTimes }

    ActionLists { id: lists; times: dwellTimes; Layout.topMargin: UINative.scaleY(10) }
    ActionEditor { list: lists.selectedList; index: lists.selectedIndex; times: dwellTimes }
}
