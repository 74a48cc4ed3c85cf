import QtQuick 2.15
import "../../widgets" as Widgets

SettingsRows {
    id: rows

    Widgets.ConfigCheckBox {
        id: usesCode
        store: rows.store; key: rows.prefix + "exitCode.usesCode"
        text: qsTr("Needs exit code"); tooltipText: interfaceConfig.requireExitCodeTooltip
    }

    Widgets.ConfigTextField {
        visible: usesCode.checked
        store: rows.store; key: rows.prefix + "exitCode.code"
        captionText: qsTr("Code"); tooltipText: interfaceConfig.exitCodeTooltip
    }

    Widgets.ConfigCheckBox {
        visible: usesCode.checked
        store: rows.store; key: rows.prefix + "exitCode.showShutDown"
        text: qsTr("Show shut down"); tooltipText: interfaceConfig.showShutdownTooltip
    }
}
