import QtQuick 2.15
import Buttons 1.0
import "grids.js" as Grids

// Scans a grid of GridSteppingItems with one switch: across the columns and, after a press, down
// the chosen column. A run ends in `selected` or, when the passes are used up, in `fallout`.
//
// Starting and stopping take effect from the event loop, so a host may ask for them from within
// any of the signals below.
Item {
    id: engine

    // Has `model` (`count`, `get`), `layout` (`rows`, `columns`) and `currentIndex`.
    property var grid: null
    property var config: ({
        delay: 1500,
        firstStepDelay: 300,
        longPressDelay: 800,
        targetOnlyColumns: true,
        longPressVerticalState: false,
        longPressSelects: false,
        repeats: 1,
        speak: true
    })
    readonly property alias timer: stepTimer
    readonly property bool running: run.phase !== GridStepping.Idle
    readonly property bool movingVertically: run.phase === GridStepping.Vertical

    enum Phase { Idle, Horizontal, Vertical, Ending }
    enum Request { None, Stop, Start }

    signal stepped(var item)
    signal selected(var item, bool alternative, bool timeout)
    signal fallout()
    // In place of `fallout`, when the grid has no cell to stop on.
    signal infLoop()
    // The run is over, and nobody asked for a stop or another run while it ended.
    signal finished()

    function configure(settings) {
        config = main.cloneAndMerge(config, settings)
    }

    function setupMachine() {
        grid.currentIndex = 0
    }

    function start() {
        if (!running || run.request === GridStepping.Stop)
            run.ask(GridStepping.Start)
    }

    function stop() {
        run.ask(GridStepping.Stop)
    }

    function restart() {
        stepTimer.reset()
        run.ask(GridStepping.Start)
    }

    function input(event) {
        if (!run.listening)
            return
        if (event.type === ButtonEvent.TypeReleased)
            run.release(event.duration > config.longPressDelay)
        else if (!event.repeat)
            run.press()
    }

    function clickSelect(cell) {
        const index = run.listening ? Grids.cells(grid).indexOf(cell) : -1
        if (index < 0)
            return
        grid.currentIndex = index
        run.select(false, false)
    }

    // Whether a step stands for a single cell just now, and not for a whole column.
    function pointsAtCell() {
        return movingVertically || config.longPressVerticalState || Grids.hasOneRow(grid)
    }

    visible: false

    onStepped: {
        stepTimer.speechDone = !config.speak
        if (config.speak)
            sapi.text = run.announcement(item)
    }

    StepTimer {
        id: stepTimer

        onComplete: {
            if (!run.listening)
                return
            if (run.pressed)
                run.holdTimedOut()
            else if (engine.movingVertically)
                run.moveDown()
            else
                run.moveRight()
        }
    }

    Connections {
        target: sapi

        function onSpeechDone() {
            stepTimer.speechDone = true
        }
    }

    QtObject {
        id: run

        // Added to the long-press time before a switch that is still held counts as timed out.
        readonly property int holdGrace: 300

        property int phase: GridStepping.Idle
        property int request: GridStepping.None
        // The switch is down and the highlight waits for what the press turns out to be.
        property bool pressed: false
        property int passes: 0
        property var targets: []
        readonly property bool listening: request === GridStepping.None
                && (phase === GridStepping.Horizontal || phase === GridStepping.Vertical)

        function ask(what) {
            request = what
            Qt.callLater(carryOutRequest)
        }

        function carryOutRequest() {
            const asked = request
            request = GridStepping.None
            if (engine.running) {
                enter(GridStepping.Idle)
                grid.currentIndex = -1
            }
            if (asked === GridStepping.Start) {
                enter(GridStepping.Horizontal)
                visitColumn(0)
            }
        }

        function enter(nextPhase) {
            stepTimer.stop()
            highlight([], false)
            pressed = false
            passes = 0
            phase = nextPhase
        }

        function highlight(cells, locked) {
            for (const cell of targets) {
                cell.targeted = false
                cell.targetLocked = false
            }
            targets = cells
            const current = Grids.currentCell(grid)
            for (const cell of cells) {
                cell.targetLocked = locked && cell !== current
                cell.targeted = true
            }
        }

        function announceStep() {
            const cell = Grids.currentCell(grid)
            cell.stepped(cell)
            engine.stepped(cell)
        }

        function wait(isFirstStep) {
            stepTimer.count(config.delay, isFirstStep ? config.firstStepDelay : 0)
        }

        function visitColumn(column) {
            const index = Grids.firstStopFromColumn(grid, column)
            if (index < 0) {
                end(engine.infLoop)
                return
            }
            grid.currentIndex = index
            highlight(config.targetOnlyColumns ? Grids.column(grid, index) : Grids.row(grid, index),
                      false)
            announceStep()
            wait(index === 0)
        }

        function moveRight() {
            const next = grid.currentIndex % grid.layout.columns + 1
            if (next < Math.min(grid.layout.columns, grid.model.count))
                visitColumn(next)
            else if (++passes < config.repeats)
                visitColumn(0)
            else
                end(engine.fallout)
        }

        function openColumn() {
            enter(GridStepping.Vertical)
            engine.stepped(Grids.currentCell(grid))
            waitInColumn()
        }

        function waitInColumn() {
            highlight(Grids.column(grid, grid.currentIndex), true)
            wait(grid.currentIndex < grid.layout.columns)
        }

        function moveDown() {
            const columns = grid.layout.columns
            let index = Grids.firstStopDownFrom(grid, grid.currentIndex + columns)
            if (index < 0 && ++passes < config.repeats)
                index = grid.currentIndex % columns
            if (index < 0) {
                end(engine.fallout)
                return
            }
            grid.currentIndex = index
            waitInColumn()
            announceStep()
        }

        function press() {
            if (pressed)
                return
            stepTimer.stop()
            pressed = config.longPressSelects || config.longPressVerticalState
            if (!pressed)
                shortPress()
            else if (config.longPressSelects || !engine.movingVertically)
                stepTimer.count(config.longPressDelay, holdGrace)
        }

        function release(isLong) {
            // A column that opened under a held switch still learns how long that press lasted.
            if (isLong && (pressed || engine.movingVertically))
                longPress()
            else if (pressed)
                shortPress()
        }

        function shortPress() {
            if (engine.pointsAtCell())
                select(false, false)
            else
                openColumn()
        }

        function longPress() {
            if (engine.movingVertically)
                select(!config.longPressVerticalState, false)
            else if (config.longPressSelects || Grids.hasOneRow(grid))
                select(true, false)
            else
                openColumn()
        }

        function holdTimedOut() {
            if (engine.movingVertically || config.longPressSelects || Grids.hasOneRow(grid)) {
                select(true, engine.movingVertically)
                return
            }
            if (grid.currentIndex + grid.layout.columns < grid.model.count)
                grid.currentIndex += grid.layout.columns
            const cell = Grids.currentCell(grid)
            cell.stepped(cell)
            openColumn()
        }

        function select(alternative, timeout) {
            end(() => {
                const cell = Grids.currentCell(grid)
                if (cell && cell.enabled)
                    cell.selected(cell, alternative, timeout)
                engine.selected(cell, alternative, timeout)
                grid.currentIndex = 0
            })
        }

        function end(reportOutcome) {
            enter(GridStepping.Ending)
            reportOutcome()
            if (request !== GridStepping.None)
                return
            phase = GridStepping.Idle
            engine.finished()
        }

        function announcement(cell) {
            const columns = grid.layout.columns
            if (!engine.pointsAtCell())
                return qsTr("Column") + " " + (grid.currentIndex % columns + 1)
            const node = cell.layout || {}
            return (node.speech && main.getTranslation(node.speech)) || node.name
                    || qsTr("Row") + " " + (Math.floor(grid.currentIndex / columns) + 1)
        }
    }
}
