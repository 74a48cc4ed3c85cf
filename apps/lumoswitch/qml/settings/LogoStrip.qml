import QtQuick 2.15
import UINative 1.0

Rectangle {
    readonly property bool branded: interfaceConfig.parvelEdition

    implicitHeight: UINative.scaleY(80)
    color: branded ? interfaceConfig.parvelColor : "transparent"

    Image {
        x: parent.branded ? UINative.scaleX(20) : Math.round((parent.width - width) / 2)
        y: parent.branded ? Math.round((parent.height - height) / 2) : UINative.scaleY(20)
        height: Math.round(parent.height * 0.6)
        source: parent.branded ? "qrc:/gfx/parvel_logo_small_white.png" : "qrc:/gfx/velmora-logo.png"
        fillMode: Image.PreserveAspectFit
    }
}
