import QtQuick 2.15
import QtTest 1.15
import Buttons 1.0
import "../controls.js" as Controls

MouseTestCase {
    name: "MouseWindow"

    function passUntil(condition, what) {
        for (let time = 0; !condition() && time < 20000; time += 50)
            clock.pass(50)
        verify(condition(), what)
    }

    // Scans to each cell in turn. Leaves the switch down after the last one.
    function choose(...captions) {
        panel.button.release()
        panel.button.press()
        for (const caption of captions) {
            clock.pass(1)
            const cell = Controls.findAll(mouseSteppingWindow.contentItem, item => item.caption === caption)[0]
            passUntil(() => cell.targeted, caption)
            if (!mouseSteppingWindow.stepping.pointsAtCell()) {
                pressAgain()
                passUntil(() => cell.current, caption)
            }
            pressAgain()
        }
    }

    function pressAgain() {
        panel.button.release()
        panel.button.press()
    }

    function verifyFree() {
        compare([mouseSteppingWindow.visible, mouseSteppingWindow.owner, mouseSteppingWindow.draging],
                [false, null, false])
        compare([tabWin.horizontalMove, tabWin.verticalMove], [false, false])
    }

    function test_cellsActOnTheOtherProgram_data() {
        return [
            { tag: "Single left click", group: "Button click", events: ["press left", "release left"] },
            { tag: "Middle click", group: "Button click", events: ["press middle", "release middle"] },
            { tag: "Undo", group: "Additional functions", events: ["press Control", "press Z"] }
        ]
    }

    function test_cellsActOnTheOtherProgram(data) {
        addMouse()
        choose(data.group, data.tag)
        verifyFree()
        compare([done.count, panel.button.flags], [1, 0])
        clock.pass(250)
        expectEvents(data.events)
    }

    function test_aMoveSpeedsUpSlowsDownAndStops() {
        addMouse()
        choose("Move right")
        compare([mouseSteppingWindow.visible, tabWin.horizontalMove, tabWin.verticalMove], [false, true, false])
        clock.pass(2000)
        const [fast] = pointerOffset()
        fuzzyCompare(fast, 200, 3)
        pressAgain()
        clock.pass(990)
        compare([pointerOffset(), done.count], [[fast + 30, 0], 0])

        pressAgain()
        clock.pass(500)
        compare([pointerOffset(), done.count], [[fast + 30, 0], 1])
        verifyFree()
    }

    function test_aDragIsOneJobUntilItsButtonIsReleased() {
        addMouse()
        choose("Button click", "Press and hold")
        expectEvents(["press left"])
        choose("Move up")
        clock.pass(300)
        pressAgain()
        verify(pointerOffset()[1] < 0)
        choose("Wheel", "Back")
        clock.pass(250)
        pressAgain()
        expectEvents(["wheel down", "wheel down"])
        pressAgain()
        passUntil(() => !mouseSteppingWindow.visible, "the scan falls out")
        compare([mouseSteppingWindow.draging, done.count, switchContainer.allowFullscreenToOpen()], [true, 0, false])

        choose("Copy")
        pressAgain()
        clock.pass(250)
        expectEvents(["press Control", "press C", "release C", "release Control", "release left"])
        compare(done.count, 1)
        verifyFree()
    }

    function test_nothingStaysHeldOrMovingWhenThePressesCease_data() {
        return [
            { tag: "other mode", interrupt: () => panel.functions.panelFor(1).set("currentMode", "Move") },
            { tag: "other function", interrupt: () => panel.load({ currentActuator: "TextActuator" }) },
            { tag: "button removed", interrupt: () => cleanup() },
            { tag: "listening paused", interrupt: () => [false, true].forEach(on => inputListener.setListen(on)) },
            { tag: "quitting", interrupt: () => window.shutdownStarted() }
        ]
    }

    function test_nothingStaysHeldOrMovingWhenThePressesCease(data) {
        addMouse()
        choose("Button click", "Press and hold")
        choose("Move down")
        data.interrupt()
        expectEvents(["press left", "release left"])
        const offset = pointerOffset()
        clock.pass(500)
        compare(pointerOffset(), offset)
        verifyFree()
    }

    function test_anotherButtonHasToWait() {
        addMouse()
        tap(panel)
        const owner = mouseSteppingWindow.owner
        addMouse()
        tap(panel)
        compare([mouseSteppingWindow.owner, panel.button.flags], [owner, 0])
        passUntil(() => !mouseSteppingWindow.visible, "the scan falls out")
        verifyFree()
    }

    function test_objectsThatSomeoneElseScansEndTheRun() {
        addMouse()
        verify(tabWin.setObjectFindOwner(this))
        choose("Clickable objects")
        verifyFree()
        compare([done.count, tabWin.objectFindOwner], [1, this])
        tabWin.cancelObjectFind()
    }
}
