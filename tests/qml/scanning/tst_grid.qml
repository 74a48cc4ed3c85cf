import QtQuick 2.15
import QtQml.Models 2.15
import QtTest 1.15
import Buttons 1.0
import "qrc:/qml/scanning"

// The grid scanning engine on driven time. The cells are numbered row by row, from 0.
TestCase {
    id: test

    readonly property int tick: 50
    property var engine
    property var cells
    // What the engine has reported, except for its steps.
    property var outcomes

    name: "GridStepping"

    Component {
        id: engineComponent

        GridStepping {
            grid: QtObject {
                property ObjectModel model: ObjectModel {}
                property var layout
                property int currentIndex: -1
            }

            onSelected: test.outcomes.push(test.cells.indexOf(item) + (alternative ? " alt" : "")
                                           + (timeout ? " timeout" : ""))
            onFallout: test.outcomes.push("fallout")
            onInfLoop: test.outcomes.push("infLoop")
        }
    }

    Component { id: cellComponent; GridSteppingItem { layout: ({}) } }
    SignalSpy { id: finished; target: test.engine; signalName: "finished" }

    function initTestCase() {
        sapi.muteProgramVoice = true
        clock.freeze()
    }

    function build(count, columns, settings) {
        outcomes = []
        engine = createTemporaryObject(engineComponent, test)
        cells = Array.from({ length: count }, () => cellComponent.createObject(engine))
        cells.forEach(cell => engine.grid.model.append(cell))
        engine.grid.layout = { columns: columns, rows: Math.ceil(count / columns) }
        engine.configure(Object.assign({ speak: false }, settings))
        finished.clear()
    }

    function restart() {
        engine.restart()
        wait(0)
    }

    function press(repeat) {
        engine.input({ type: ButtonEvent.TypePressed, repeat: !!repeat })
    }

    function release(duration) {
        engine.input({ type: ButtonEvent.TypeReleased, repeat: false, duration: duration })
    }

    function highlighted(locked) {
        return cells.map((cell, index) => index)
                    .filter(index => cells[index].targeted && cells[index].targetLocked === locked)
    }

    // Lets time pass until the engine has done something, and says how many ticks that took.
    function ticksToNextEvent() {
        const now = () => [engine.grid.currentIndex, engine.movingVertically, outcomes.length].join()
        const before = now()
        let ticks = 0
        for (; now() === before && ticks < 100; ++ticks)
            clock.pass(tick)
        return ticks
    }

    function perform(actions) {
        const steps = {
            press: () => press(),
            repeat: () => press(true),
            short: () => release(800),
            long: () => release(801),
            tap: () => { press(); release(0) },
            wait: ticksToNextEvent
        }
        actions.split(" ").forEach(action => steps[action]())
    }

    function test_presses_data() {
        const plain = {}
        const selects = { longPressSelects: true }
        const turns = { longPressVerticalState: true }
        return [
            // settings, rows, what the user does, the outcome or else the cell the open column is at
            [plain, 3, "wait tap", "column at 1"],
            [plain, 3, "wait tap wait press", "4"],
            [plain, 3, "wait press long", "1 alt"],
            [plain, 3, "repeat wait repeat wait wait", "fallout"],
            [plain, 3, "long short wait tap", "column at 1"],
            [plain, 1, "wait press", "1"],
            [selects, 3, "wait tap wait press", "column at 4"],
            [selects, 3, "wait tap wait press short", "4"],
            [selects, 3, "wait tap wait press long", "4 alt"],
            [selects, 3, "wait tap wait press wait", "4 alt timeout"],
            [selects, 3, "wait press long", "1 alt"],
            [selects, 3, "wait press wait", "1 alt"],
            [selects, 1, "wait tap", "1"],
            [turns, 3, "wait tap", "1"],
            [turns, 3, "wait press long", "column at 1"],
            [turns, 3, "wait press long wait press short", "4"],
            [turns, 3, "wait press long wait press wait long", "4"],
            [turns, 3, "wait press wait", "column at 4"],
            [turns, 3, "wait press wait long", "4"],
            [turns, 1, "wait press long", "1 alt"],
            [turns, 1, "wait press wait", "1 alt"]
        ].map(([settings, rows, actions, expected]) => ({
            tag: `${Object.keys(settings)} ${rows} rows: ${actions}`, settings, rows, actions, expected
        }))
    }

    function test_presses(data) {
        build(3 * data.rows, 3, data.settings)
        restart()
        perform(data.actions)
        const isOpen = engine.movingVertically
        compare(isOpen ? "column at " + engine.grid.currentIndex : outcomes.join(), data.expected)
        compare(finished.count, isOpen ? 0 : 1)
        compare(cells.some(cell => cell.targeted), isOpen)
    }

    function test_timing_data() {
        // Each stop is "index:ticks spent on it".
        return [
            { tag: "columns", stops: "0:37 1:31 2:31" },
            { tag: "columns twice", settings: { repeats: 2 }, stops: "0:37 1:31 2:31 0:37 1:31 2:31" },
            { tag: "own delays", settings: { delay: 500, firstStepDelay: 0 }, stops: "0:11 1:11 2:11" },
            { tag: "column", actions: "tap", stops: "0:37 3:31 6:31" },
            { tag: "short column twice", settings: { repeats: 2 }, actions: "wait tap",
              stops: "1:37 4:31 1:37 4:31" },
            { tag: "held switch", settings: { longPressSelects: true }, actions: "wait press",
              stops: "1:23", outcome: "1 alt" },
            { tag: "skipped column", skipped: [1, 4], stops: "0:37 2:31" },
            { tag: "skipped cell", skipped: [3], actions: "tap", stops: "0:37 6:31" },
            { tag: "nothing to stop on", skipped: [0, 1, 2, 3, 4, 5, 6], stops: "", outcome: "infLoop" }
        ]
    }

    function test_timing(data) {
        build(7, 3, data.settings)
        for (const index of data.skipped || [])
            cells[index].disabledInCommunicator = true
        restart()
        if (data.actions)
            perform(data.actions)
        const stops = []
        while (outcomes.length === 0 && stops.length < 10)
            stops.push(engine.grid.currentIndex + ":" + ticksToNextEvent())
        compare(stops.join(" "), data.stops)
        compare(outcomes, [data.outcome || "fallout"])
    }

    function test_highlight() {
        build(8, 3)
        restart()
        perform("wait")
        compare(highlighted(false), [1, 4, 7])
        perform("tap wait")
        compare(highlighted(false), [4])
        compare(highlighted(true), [1, 7])

        engine.configure({ targetOnlyColumns: false })
        restart()
        compare(highlighted(false), [0, 1, 2])
        compare(highlighted(true), [])
        compare(outcomes, [], "a restart ends the run silently")
    }

    function test_stepsAreSpokenAndAwaited() {
        build(9, 3, { speak: true })
        cells[1].layout = { name: "named", speech: [{ lang: "en_US", translation: "spoken" }] }
        cells[4].layout = { name: "named", speech: "" }
        restart()
        for (const [action, said] of [["wait", "Column 2"], ["tap", "spoken"], ["wait", "named"]]) {
            perform(action)
            compare(sapi.text, said)
        }

        engine.timer.speechDone = false
        clock.pass(5000)
        sapi.speechDone()
        compare(ticksToNextEvent(), 31)
        compare(sapi.text, "Row 3")
    }

    function test_click() {
        build(6, 3)
        const told = []
        cells.forEach((cell, index) => cell.selected.connect(() => told.push(index)))
        cells[2].enabled = false
        engine.clickSelect(cells[5])
        for (const cell of [test, cells[4], cells[2]]) {
            restart()
            engine.clickSelect(cell)
        }
        compare(outcomes, ["4", "2"])
        compare(told, [4])
    }

    function test_restartingFromASelectionGoesOnWithoutFinishing() {
        build(3, 3)
        engine.selected.connect(engine.restart)
        restart()
        perform("wait tap tap")
        wait(0)
        compare(outcomes, ["1"])
        compare(finished.count, 0)
        compare(highlighted(false), [0])

        engine.stop()
        wait(0)
        compare([engine.running, engine.grid.currentIndex, highlighted(false)], [false, -1, []])
    }
}
