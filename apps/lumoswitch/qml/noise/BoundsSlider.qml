import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0
import "../widgets" as Widgets

// A slider with two handles, for a range of whole numbers.
T.RangeSlider {
    id: control

    property int lower
    property int upper
    property string tooltipText

    // The user moved a handle.
    signal moved(int newLower, int newUpper)

    // Both at once, because either handle stops at the other.
    function show() {
        setValues(lower, upper)
    }

    function report() {
        moved(Math.round(first.value), Math.round(second.value))
    }

    implicitWidth: UINative.scaleX(200)
    implicitHeight: UINative.scaleY(37)
    stepSize: 1
    snapMode: T.RangeSlider.SnapAlways
    onLowerChanged: Qt.callLater(show)
    onUpperChanged: Qt.callLater(show)
    Component.onCompleted: show()

    background: Widgets.SliderTrack {
        fillFrom: control.first.handle.x + control.first.handle.width / 2
        fillTo: control.second.handle.x + control.second.handle.width / 2
    }
    first.handle: Widgets.SliderHandle {
        x: control.first.visualPosition * (control.width - width)
        pressed: control.first.pressed
    }
    second.handle: Widgets.SliderHandle {
        x: control.second.visualPosition * (control.width - width)
        pressed: control.second.pressed
    }
    first.onMoved: report()
    second.onMoved: report()

    Widgets.FocusFrame {}
    Widgets.Tooltip { text: control.tooltipText }
}
