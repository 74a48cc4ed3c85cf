import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import UINative 1.0
import "../buttons" as Input
import "../widgets" as Widgets

// The content of the settings window.
Item {
    id: mainPanel

    readonly property alias buttonPanel: buttonPanel
    readonly property alias devicesPanel: deviceSection.rows
    readonly property alias themeBox: themeBox

    function save(config) {
        config.handsfree.mouseActions = main.saveDwellClickActions(dwellClickListModel)
        config.handsfree.unusedMouseActions = main.saveDwellClickActions(unusedClickActions)
        return buttonPanel.save(config)
    }

    function setToCustomTheme() {
        themeBox.setToCustomTheme()
    }

    ThemeBox { id: themeBox }

    Widgets.ScrollArea {
        id: scrollArea

        anchors { fill: parent; margins: -logoStrip.bleed }
        scrollBar.policy: T.ScrollBar.AlwaysOn
        // Nothing may have to stay hidden under the button.
        bottomMargin: logoStrip.bleed + (saveChangesButton.visible ? saveChangesButton.height : 0)

        ColumnLayout {
            id: sections

            x: logoStrip.bleed
            y: logoStrip.bleed
            width: scrollArea.availableWidth - x
            spacing: UINative.scaleY(7)

            LogoStrip { id: logoStrip; Layout.fillWidth: true }

            DeviceSection { id: deviceSection }

            SettingsSection {
                id: settingsView
                title: qsTr("Settings")
                image: "qrc:/gfx/iconmonstr-control-panel-5.svg"
                collapsed: true

                SettingsPages { Layout.fillWidth: true }
            }

            SettingsSection {
                title: qsTr("Buttons")
                image: "qrc:/gfx/iconmonstr-database-8.svg"

                Input.ButtonsPanel { id: buttonPanel }
            }
        }
    }

    Widgets.Button {
        id: saveChangesButton

        anchors.bottom: parent.bottom
        x: sections.width - width - UINative.scaleX(2)
        visible: main.config.changed && !interfaceConfig.parvelEdition
        text: qsTr("Save changes")
        buttonColor: interfaceConfig.warningColor
        textColor: "white"
        onClicked: window.saveOrComplain()
    }
}
