import QtQuick 2.15
import UINative 1.0
import "../widgets" as Widgets

// A caption and a round light.
Widgets.CaptionRow {
    id: lamp

    property bool lit: false
    property color litColor: "green"
    property color unlitColor: "red"

    Rectangle {
        implicitWidth: UINative.scaleY(30)
        implicitHeight: implicitWidth
        radius: width / 2
        color: lamp.lit ? lamp.litColor : lamp.unlitColor
        Accessible.role: Accessible.Indicator
        Accessible.name: lamp.captionText
        Accessible.checked: lamp.lit
    }
}
