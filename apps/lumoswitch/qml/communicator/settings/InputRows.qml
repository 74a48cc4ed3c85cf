import QtQuick 2.15
import "../../widgets" as Widgets

SettingsRows {
    id: rows

    property alias pressSelectsText: pressSelects.text

    Widgets.ConfigCheckBox {
        id: pressSelects
        store: rows.store; key: rows.prefix + "clickOnPress"
        text: qsTr("press selects"); tooltipText: interfaceConfig.pressSelectsTooltip
    }

    Widgets.ConfigCheckBox {
        store: rows.store; key: rows.prefix + "onlyUpper"
        text: qsTr("Uppercase mode"); tooltipText: interfaceConfig.uppercaseModeTooltip
    }

    Widgets.ConfigCheckBox {
        store: rows.store; key: rows.prefix + "launchPhrase"
        text: qsTr("Launch in phrase mode"); tooltipText: interfaceConfig.phraseModeTooltip
    }
}
