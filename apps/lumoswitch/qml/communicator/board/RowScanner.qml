import QtQuick 2.15
import "placement.js" as Placement

// Scanning with one button: a press starts the rows, a second takes a row, a third takes a cell of it.
Item {
    id: machine

    enum Phase { Rest, Speaking, Waiting, Pressed, Chosen }

    property bool running: false
    property var cells: []
    property int rows: 0
    // {delay, firstStepDelay, repeats, repressTime, longPress}
    property var config
    property bool speaks: false

    property int phase: RowScanner.Rest
    property bool inRow: false
    property int currentIndex: 0
    property int currentRepeat: 0
    // The row that is highlighted, or whose cells are being scanned.
    property var currentTargets: []

    signal chosen(var cell)
    signal longPress()

    function press() {
        if (!running || phase === RowScanner.Pressed)
            return
        if (phase === RowScanner.Rest)
            d.start()
        else
            d.enter(RowScanner.Pressed, config.longPress)
    }

    function release() {
        if (phase !== RowScanner.Pressed)
            return
        if (inRow) {
            // Entered first, since what the cell does may well send the machine to rest.
            d.enter(RowScanner.Chosen, config.repressTime)
            chosen(d.cell)
        } else {
            inRow = true
            d.mark(currentTargets, false, true)
            d.start()
        }
    }

    function toRest() {
        timer.stop()
        d.mark(currentTargets, false, false)
        phase = RowScanner.Rest
        inRow = false
        currentIndex = 0
        currentTargets = []
        d.cell = null
    }

    function speechDone() {
        if (phase !== RowScanner.Speaking)
            return
        d.enter(RowScanner.Waiting, config.delay + (d.firstStep ? config.firstStepDelay : 0))
        d.firstStep = false
    }

    visible: false
    onRunningChanged: toRest()
    onCellsChanged: toRest()

    QtObject {
        id: d

        property var cell: null
        property bool firstStep: false

        function enter(phase, milliseconds) {
            machine.phase = phase
            timer.remaining = milliseconds
            timer.restart()
        }

        function mark(cells, targeted, locked) {
            cells.forEach(target => Object.assign(target, { targeted, locked }))
        }

        function start() {
            machine.currentIndex = 0
            machine.currentRepeat = machine.config.repeats
            firstStep = true
            move()
        }

        function move() {
            if (machine.currentRepeat <= 0)
                return machine.toRest()
            const name = machine.inRow ? moveToCell() : moveToRow()
            timer.stop()
            machine.phase = RowScanner.Speaking
            if (machine.speaks && name)
                sapi.text = name
            else
                machine.speechDone()
        }

        function moveToRow() {
            const row = machine.currentIndex
            const targets = Placement.cellsInRow(machine.cells, row)
            mark(machine.currentTargets.filter(target => !targets.includes(target)), false, false)
            mark(targets, true, false)
            machine.currentTargets = targets
            advance(Placement.rowAfter(machine.cells, row), machine.rows)
            return qsTr("row") + (row + 1)
        }

        function moveToCell() {
            if (cell)
                cell.targeted = false
            cell = machine.currentTargets[machine.currentIndex]
            cell.targeted = true
            advance(machine.currentIndex + 1, machine.currentTargets.length)
            return cell.speech
        }

        function advance(next, count) {
            machine.currentIndex = next < count ? next : 0
            if (next >= count)
                --machine.currentRepeat
        }
    }

    // It counts ticks, so that time in which the program could take no press is not held against the user.
    Timer {
        id: timer

        property int remaining: 0

        interval: 50
        repeat: true
        onTriggered: {
            remaining -= interval
            if (remaining > 0)
                return
            if (machine.phase === RowScanner.Waiting)
                return d.move()
            const held = machine.phase === RowScanner.Pressed
            machine.toRest()
            if (held)
                machine.longPress()
        }
    }

    Connections {
        target: sapi
        function onSpeechDone() { machine.speechDone() }
    }
}
