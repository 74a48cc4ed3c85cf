import QtQuick 2.15
import "movement.js" as Phases

// Runs a movement of the pointer or the wheel until the user's presses end it.
//
// Steps can be due more often than a Timer fires, so they are counted from the time that has passed.
QtObject {
    id: movement

    readonly property bool running: d.cell !== null

    signal finished()

    // `cell` carries the steps out, in its move(steps).
    function start(cell, phases) {
        d.cell = cell
        d.state = Phases.begin(phases)
        d.before = 0
        d.now = 0
        d.advance()
        d.time.restart()
    }

    function press() {
        Phases.press(d.state)
        if (!Phases.isOver(d.state))
            return
        stop()
        finished()
    }

    function stop() {
        d.cell = null
        d.time.stop()
    }

    readonly property QtObject _private: QtObject {
        id: d

        // After a stall the pointer carries on from where the user last saw it, and does not leap.
        readonly property int longestTick: 100

        property QtObject cell: null
        property var state
        property real before: 0
        property real now: 0

        readonly property NumberAnimation time: NumberAnimation {
            target: d
            property: "now"
            from: 0
            to: duration
            duration: 1e9
        }

        function advance() {
            const steps = Phases.advance(state, Math.min(now - before, longestTick))
            before = now
            if (steps > 0)
                cell.move(steps)
        }

        onNowChanged: {
            if (time.running)
                advance()
        }
    }
}
