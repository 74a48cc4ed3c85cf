// A ConfigSlider for milliseconds, shown in seconds.
ConfigSlider {
    unitScale: 1000
    fractionDigits: 1
    unitText: qsTr("s")
}
