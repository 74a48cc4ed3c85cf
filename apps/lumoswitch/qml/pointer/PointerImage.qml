import QtQuick 2.15
import "../widgets" as Widgets

// A large picture on the pointer, which can pulse when the pointer has been still for a while.
PointerFollower {
    id: image

    property bool showPointer: false
    property real pointerImageSize: 39
    property color pointerColor: "lime"
    property real pointerAnimationAmplitude: 0.25
    property bool animatePointer: false
    property real animationDelay: 3000
    property bool canAnimate: true

    readonly property real largestSize: pointerImageSize * (1 + pointerAnimationAmplitude)
    readonly property bool pulsing: running && animatePointer && canAnimate && stillTime > animationDelay
    property int stillTime: 0
    // From 0 at the normal size to 1 at the largest.
    property real swell: 0

    wanted: showPointer

    onMoved: stillTime = 0
    onRested: {
        if (canAnimate && stillTime <= animationDelay)
            stillTime += milliseconds
    }
    onLargestSizeChanged: {
        if (pulsing)
            pulse.restart()
    }
    onPulsingChanged: {
        pulse.running = pulsing
        swell = 0
        if (pulsing)
            deadZone.centerDeadZone(pointer)
    }

    Widgets.Icon {
        x: image.pointer.x - width / 2
        y: image.pointer.y - height / 2
        size: image.pointerImageSize * (1 + image.swell * image.pointerAnimationAmplitude)
        // Rendered once, not for every frame of the pulse.
        sourceSize: Qt.size(image.largestSize, image.largestSize)
        source: image.running ? "qrc:/gfx/roundedCross.svg" : ""
        color: image.pointerColor
    }

    SequentialAnimation {
        id: pulse
        loops: Animation.Infinite

        NumberAnimation {
            target: image; property: "swell"; from: 0; to: 1; duration: 750; easing.type: Easing.InOutSine
        }
        NumberAnimation {
            target: image; property: "swell"; from: 1; to: 0; duration: 750; easing.type: Easing.InOutSine
        }
    }
}
