// A slider row for milliseconds, shown in seconds.
SliderRow {
    unitScale: 1000
    fractionDigits: 1
    unitText: qsTr("s")
}
