import QtQuick 2.15
import QtQuick.Controls 2.15

// Gives the item it is declared in a tooltip. All tooltips share one pop-up.
HoverHandler {
    property string text
    // Qt goes on hovering a hidden item, such as one on another tab.
    readonly property bool wanted: hovered && text !== "" && parent.visible

    onWantedChanged: {
        const tip = parent.ToolTip
        if (wanted) {
            tip.toolTip.font = interfaceConfig.tooltipFont
            tip.text = text
            tip.delay = interfaceConfig.tooltipDisplayDelay
            tip.timeout = interfaceConfig.tooltipDuration
        }
        tip.visible = wanted
    }
}
