import QtQuick 2.15
import UINative 1.0
import "../widgets" as Widgets

Widgets.SettingsPage {
    id: programSettingsTab

    component LaunchOption: Widgets.CheckBox {
        required property string option

        checked: startup[option]
        onToggled: {
            startup[option] = checked
            main.config.markChanged()
        }
    }

    page: "Program settings"

    Widgets.SettingsGroupCaption { text: qsTr("User interface language") }
    LanguageChoice { vertical: window.width < UINative.scaleX(600) }

    Widgets.SettingsGroupCaption { text: qsTr("Application launching") }
    LaunchOption {
        option: "launchOnStartup"
        text: qsTr("Launch on Windows startup")
        tooltipText: qsTr("Launch Sorvane Switch on windows startup")
    }
    LaunchOption {
        option: "launchMinimized"
        text: qsTr("Launch minimized")
        tooltipText: qsTr("Launch Sorvane Switch minimized")
        enabled: startup.launchOnStartup
        checked: startup.launchMinimized && startup.launchOnStartup
    }
    LaunchOption {
        option: "launchFullScreen"
        text: qsTr("Launch full screen")
        tooltipText: qsTr("Launch Sorvane Switch in fullscreen mode")
    }

    Widgets.SettingsGroupCaption { text: qsTr("Save options") }
    SaveOptions {}

    Widgets.SettingsInformation {
        topPadding: UINative.scaleY(12)
        text: qsTr("Program version: %1").arg(Qt.application.version)
    }
}
