import QtQuick 2.15
import UINative 1.0
import "../widgets" as Widgets

// Moves the item at `index` of a list of `count` one place up or down.
Row {
    id: arrows

    property int index
    property int count

    signal moved(int to)

    Widgets.ImageButton {
        source: "qrc:/gfx/iconmonstr-arrow-7.svg"
        size: UINative.scaleY(18)
        active: arrows.index > 0
        tooltipText: interfaceConfig.moveUpTooltip
        onClicked: arrows.moved(arrows.index - 1)
    }

    Widgets.ImageButton {
        source: "qrc:/gfx/iconmonstr-arrow-7.svg"
        image.rotation: 180
        size: UINative.scaleY(18)
        active: arrows.index < arrows.count - 1
        tooltipText: interfaceConfig.moveDownTooltip
        onClicked: arrows.moved(arrows.index + 1)
    }
}
