import QtQuick 2.15
import UINative 1.0
import "../scanning" as Scanning
import "../widgets" as Widgets

// A cell of the mouse grid.
Scanning.GridSteppingItem {
    id: cell

    property string caption
    // The name of a built-in picture.
    property string image

    // That many steps of the movement that this cell started are due.
    signal move(int steps)

    width: UINative.scaleX(70)
    height: width
    layout: ({ name: caption })
    Accessible.name: caption

    Widgets.Icon {
        anchors.centerIn: parent
        size: Math.round(0.7 * cell.width)
        source: cell.image ? `qrc:/gfx/${cell.image}.svg` : ""
        color: cell.themeTextColor
    }
}
