import QtQuick 2.15

// A circle that travels in a straight line to the point that it is sent to.
Rectangle {
    id: indicator

    property point centre
    // In pixels per second.
    property real speed: 300

    signal arrived()

    function jumpTo(target) {
        glide.stop()
        centre = Qt.point(target.x, target.y)
    }

    function glideTo(target) {
        const distance = Math.hypot(target.x - centre.x, target.y - centre.y)
        const stride = Math.max(1, speed) * glide.interval / 1000
        glide.target = Qt.point(target.x, target.y)
        glide.ticksLeft = Math.floor(distance / stride)
        if (glide.ticksLeft === 0)
            return glide.land()
        glide.step = Qt.point((target.x - centre.x) * stride / distance, (target.y - centre.y) * stride / distance)
        glide.restart()
    }

    function stop() { glide.stop() }

    x: centre.x - radius
    y: centre.y - radius
    width: 2 * radius
    height: 2 * radius

    Timer {
        id: glide

        property point target
        property point step
        property int ticksLeft: 0

        function land() {
            indicator.jumpTo(target)
            indicator.arrived()
        }

        interval: 25
        repeat: true
        onTriggered: {
            if (--ticksLeft === 0)
                return land()
            indicator.centre = Qt.point(indicator.centre.x + step.x, indicator.centre.y + step.y)
        }
    }
}
