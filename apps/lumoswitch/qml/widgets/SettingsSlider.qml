import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

T.Slider {
    id: control

    property real unitScale: 1
    property int fractionDigits: 2
    property string text: textOf(value)
    property bool loaded: false
    property string tooltipText

    // Emitted for every new position; `moved` is emitted only for the user's.
    signal changed()

    function textOf(amount) {
        return (amount / unitScale).toFixed(fractionDigits).replace(".", Qt.locale().decimalPoint)
    }

    implicitWidth: UINative.scaleX(200)
    implicitHeight: UINative.scaleY(37)
    // No finer than the text can show, so that what is read is what is stored and the arrow keys get somewhere.
    stepSize: Math.max(1 / Math.max(1, fractionDigits * 10), unitScale / Math.pow(10, fractionDigits))
    snapMode: T.Slider.SnapAlways
    onValueChanged: changed()

    background: SliderTrack { fillTo: control.handle.x + control.handle.width / 2 }
    handle: SliderHandle {
        x: control.visualPosition * (control.width - width)
        pressed: control.pressed
    }

    FocusFrame {}
    Tooltip { text: control.tooltipText }
}
