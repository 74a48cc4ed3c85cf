import QtQuick 2.15
import UINative 1.0

Item {
    id: strip

    readonly property bool branded: interfaceConfig.parvelEdition
    // How far the edition's colour reaches past the strip, out to the window's edges.
    readonly property int bleed: 10

    implicitHeight: UINative.scaleY(80)

    Rectangle {
        anchors { fill: parent; margins: -strip.bleed; bottomMargin: 0 }
        color: strip.branded ? interfaceConfig.parvelColor : "transparent"

        Image {
            x: strip.branded ? UINative.scaleX(20) : Math.round((parent.width - width) / 2)
            y: strip.branded ? Math.round((parent.height - height) / 2) : strip.bleed + UINative.scaleY(20)
            height: Math.round(strip.height * 0.6)
            source: strip.branded ? "qrc:/gfx/parvel_logo_small_white.png" : "qrc:/gfx/velmora-logo.png"
            fillMode: Image.PreserveAspectFit
        }
    }
}
