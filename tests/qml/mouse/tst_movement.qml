import QtTest 1.15
import "qrc:/qml/mouse/movement.js" as Phases

TestCase {
    name: "Movement"

    readonly property var usual: ({ slowSpeed: 30, fastSpeed: 150, acceleration: 1.2, wheelDelay: 200 })

    function test_speedingUpEndsWithoutAMove_data() {
        return [{ tag: "gently", settings: { slowSpeed: 30, fastSpeed: 50, acceleration: 0.5 }, moves: 39 },
                { tag: "as usual", settings: usual, moves: 99 },
                { tag: "slow is faster", settings: { slowSpeed: 200, fastSpeed: 50, acceleration: 1 }, moves: 0 }]
    }

    function test_speedingUpEndsWithoutAMove(data) {
        const movement = Phases.begin(Phases.pointerPhases(data.settings))
        let moves = 0
        while (movement.phases.length === 3)
            moves += Phases.advance(movement, movement.wait)
        compare(moves, data.moves + 1, "and the first at full speed")
        compare(Phases.advance(movement, 1000), data.settings.fastSpeed)
    }

    function test_aPressStopsItOrSlowsItDown() {
        let movement = Phases.begin(Phases.pointerPhases(usual))
        Phases.advance(movement, 1000)
        Phases.press(movement)
        verify(Phases.isOver(movement))

        movement = Phases.begin(Phases.pointerPhases(usual))
        Phases.advance(movement, 2000)
        Phases.press(movement)
        compare(Phases.advance(movement, 990), 30)
        Phases.press(movement)
        verify(Phases.isOver(movement))
    }

    function test_theWheelTurnsAtOnceAndThenAfterEachDelay() {
        const movement = Phases.begin(Phases.wheelPhases(usual))
        compare([0, 199, 1, 1000].map(time => Phases.advance(movement, time)), [1, 0, 1, 5])
    }

    function test_damagedSettingsStillGiveABoundedMovement() {
        const damaged = { slowSpeed: 0, fastSpeed: 1e12, acceleration: -5, wheelDelay: 0 }
        for (const phases of [Phases.pointerPhases(damaged), Phases.wheelPhases(damaged), [{ rate: NaN }]])
            verify(Phases.advance(Phases.begin(phases), 100) <= 101)
    }
}
