import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../widgets" as Widgets

Widgets.SettingsPage {
    id: colorsSettingsTab

    readonly property QtObject themes: switchPanel.themeBox

    component TargetTab: Widgets.Button {
        property bool selected

        implicitHeight: UINative.scaleY(40)
        diWidth: 200
        font: UINative.widgetLabelFontBold
        buttonColor: selected ? interfaceConfig.selectedTab : interfaceConfig.unselectedTab
        textColor: selected ? "black" : "white"
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Accessible.role: Accessible.PageTab
        Accessible.selected: selected

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: UINative.scaleY(4)
            visible: parent.selected
            color: interfaceConfig.enabled
        }
    }

    page: "Colors settings"
    spacing: UINative.scaleY(6)

    RowLayout {
        id: colorTabBar

        spacing: 1
        Layout.bottomMargin: UINative.scaleY(8)

        TargetTab {
            text: qsTr("Scanning")
            selected: !themes.fullScreenSelected
            onClicked: themes.fullScreenSelected = false
        }

        TargetTab {
            text: qsTr("Full screen")
            selected: themes.fullScreenSelected
            onClicked: themes.fullScreenSelected = true
        }
    }

    Widgets.ComboBoxRow {
        captionText: qsTr("Theme")
        tooltipText: qsTr("Used color theme")
        model: themes.themeNames
        currentIndex: themes.currentIndex
        onActivated: themes.selectTheme(index)
    }

    Repeater {
        model: [
            ["bGColor", qsTr("Window color"), qsTr("Background color of the window")],
            ["fillColor", qsTr("Fill color"), qsTr("Fill color of items")],
            ["textColor", qsTr("Text color"), qsTr("Color of text in windows")],
            ["steppingTargetBorder", qsTr("Target border color"),
             qsTr("Border color of currently selected scanning target")],
            ["steppingTargetFill", qsTr("Target fill color "),
             qsTr("Fill color of currently selected scanning target")],
            ["steppingLockFill", qsTr("Target locked fill color "),
             qsTr("Color of currently targeted but not selected scanning item")],
            ["categroyFill", qsTr("Category fill color "), qsTr("Fill of category item")]
        ]

        Widgets.ColorRow {
            readonly property string colorName: modelData[0]

            captionText: modelData[1]
            tooltipText: modelData[2]
            pickedColor: themes.colors[colorName]
            onColorChosen: themes.setToCustomTheme({ [colorName]: newColor })
        }
    }
}
