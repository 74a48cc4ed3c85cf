import QtQuick 2.15

// Counts one scanning step: first `delay`, then, once the voice is silent, `value` up to `to`.
Timer {
    property real value: 0
    property real to: 1500
    property real delay: 0
    property int delayCounter: 0
    // While false, the next reset keeps the part of the delay that has been waited already.
    property bool resetDelay: true
    property bool speechDone: true
    readonly property real progress: to > 0 ? value / to : 0

    signal complete()

    function reset() {
        value = 0
        if (resetDelay)
            delayCounter = 0
        resetDelay = true
    }

    function count(length, initialDelay) {
        to = length
        delay = initialDelay
        start()
    }

    interval: 50
    repeat: true

    onRunningChanged: reset()
    onTriggered: {
        if (delayCounter < delay) {
            delayCounter += interval
        } else if (speechDone && value + interval <= to) {
            value += interval
        } else if (speechDone) {
            stop()
            complete()
        }
    }
}
