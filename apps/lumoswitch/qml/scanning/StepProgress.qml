import QtQuick 2.15
import UINative 1.0

// Shows how much of the current scanning step has passed.
Rectangle {
    id: bar

    property real progress: 0
    property alias fillColor: fill.color

    implicitHeight: UINative.scaleY(15)
    radius: UINative.scaleY(5)
    color: interfaceConfig.stepping.progress.passive

    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Scanning step")

    Rectangle {
        id: fill

        width: bar.width * Math.max(0, Math.min(bar.progress, 1))
        height: bar.height
        radius: bar.radius
        color: interfaceConfig.stepping.progress.active

        Accessible.role: Accessible.Indicator
    }
}
