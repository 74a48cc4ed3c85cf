import QtQuick 2.15
import UINative 1.0
import "../widgets" as Widgets

// A tab for each LazyPage among its children, above the page of the chosen one.
Item {
    id: view

    default property alias pages: settingsPanelStack.data

    implicitHeight: frame.y + frame.height

    Widgets.TabBar {
        id: settingsTabBar

        readonly property real naturalWidth: naturalEdgeOf(count)

        function naturalEdgeOf(tabIndex) {
            return Array.from(contentChildren).slice(0, tabIndex).reduce((sum, tab) => sum + tab.implicitWidth, 0)
        }

        // Spare room is shared equally and a lack of it in proportion. Tabs end on whole pixels.
        function edgeOf(tabIndex) {
            const spare = view.width - naturalWidth
            const share = spare >= 0 ? tabIndex / Math.max(1, count)
                                     : naturalEdgeOf(tabIndex) / Math.max(1, naturalWidth)
            return Math.round(naturalEdgeOf(tabIndex) + spare * share)
        }

        width: view.width

        Repeater {
            model: settingsPanelStack.children.length

            Widgets.SwitchPanelTabButton {
                readonly property string title: settingsPanelStack.children[index].title

                width: settingsTabBar.edgeOf(index + 1) - settingsTabBar.edgeOf(index)
                verticalPadding: 0
                implicitHeight: interfaceConfig.controlHeight
                text: title
                tooltipText: width < implicitWidth ? title : ""
                Accessible.name: title
            }
        }
    }

    Widgets.TabPanelContainer {
        id: frame

        y: settingsTabBar.height
        width: view.width
        padding: UINative.scaleX(16)

        Widgets.ButtonPanelStack {
            id: settingsPanelStack
            width: frame.availableWidth
            controllingBar: settingsTabBar
            indexChangeSaves: false
        }
    }
}
