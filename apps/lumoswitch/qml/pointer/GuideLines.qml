import QtQuick 2.15
import UINative 1.0

// A horizontal and a vertical line through the pointer.
PointerFollower {
    id: guides

    enum Mode { None, WhileSwitchMoves, WhileMoving, Always }

    property int guideUseMode: GuideLines.None
    // The direction in which the program is moving the pointer.
    property bool horizontalMove: false
    property bool verticalMove: false
    property color guideColor: "transparent"
    property real lineThicknes: 10
    property real lineTransparency: 50

    readonly property bool showsBoth: guideUseMode === GuideLines.WhileMoving || guideUseMode === GuideLines.Always
    readonly property int fadeTime: 500
    property int faded: 0

    wanted: showsBoth || (guideUseMode === GuideLines.WhileSwitchMoves && (horizontalMove || verticalMove))
    opacity: (1 - lineTransparency / 100) * (1 - faded / fadeTime)

    onMoved: faded = 0
    onRested: faded = guideUseMode === GuideLines.WhileMoving ? Math.min(fadeTime, faded + milliseconds) : 0

    Rectangle {
        y: Math.round(guides.pointer.y - height / 2)
        width: parent.width
        height: UINative.scaleY(guides.lineThicknes)
        visible: guides.showsBoth || guides.verticalMove
        color: guides.guideColor
    }

    Rectangle {
        x: Math.round(guides.pointer.x - width / 2)
        width: UINative.scaleX(guides.lineThicknes)
        height: parent.height
        visible: guides.showsBoth || guides.horizontalMove
        color: guides.guideColor
    }
}
