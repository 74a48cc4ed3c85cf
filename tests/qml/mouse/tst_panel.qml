import QtQuick 2.15
import QtTest 1.15

MouseTestCase {
    name: "MousePanel"

    function addClicks(...active) {
        const targets = [0, 1, 2, 3, 4, 5, 6, 7].map(id => ({ identifier: id, active: active.includes(id) }))
        addMouse({ currentMode: "Press", targets: targets, wheel: { amount: 2 } })
    }

    function test_theOnlyActiveClickComesOnRelease_data() {
        return [
            { tag: "left", id: 0, events: ["press left", "release left"] },
            { tag: "double", id: 1, events: ["press left", "release left", "press left"] },
            { tag: "right", id: 2, events: ["press right"] },
            { tag: "middle", id: 3, events: ["press middle", "release middle"] },
            { tag: "wheel up", id: 5, events: ["wheel up", "wheel up"] },
            { tag: "wheel down", id: 6, events: ["wheel down", "wheel down"] }
        ]
    }

    function test_theOnlyActiveClickComesOnRelease(data) {
        addClicks(data.id)
        panel.button.press()
        clock.pass(250)
        compare(done.count, 0)
        panel.button.release()
        clock.pass(250)
        expectEvents(data.events)
        compare(done.count, 1)
    }

    function test_aHoldIsChosenByScanningAndLastsUntilTheNextRelease() {
        addClicks(0, 4, 5)
        tap(panel)
        while (mouseButtonStepDialog.item.name !== "Hold")
            clock.pass(100)
        tap(panel)
        clock.pass(250)
        expectEvents(["press left"])
        panel.button.press()
        compare([mouseButtonStepDialog.visible, done.count], [false, 0])
        panel.button.release()
        expectEvents(["release left"])
        compare(done.count, 1)

        tap(panel)
        compare(mouseButtonStepDialog.items.slice(0, 2).map(item => item.name), ["Hold", "Left click"])
    }

    function test_aHoldEndsWhenThePressesCease_data() {
        return [
            { tag: "other mode", interrupt: () => panel.functions.panelFor(1).set("currentMode", "Move") },
            { tag: "other function", interrupt: () => panel.load({ currentActuator: "TextActuator" }) },
            { tag: "button removed", interrupt: () => cleanup() },
            { tag: "listening paused", interrupt: () => [false, true].forEach(on => inputListener.setListen(on)) }
        ]
    }

    function test_aHoldEndsWhenThePressesCease(data) {
        addClicks(4)
        clock.pass(250)
        tap(panel)
        data.interrupt()
        expectEvents(["press left", "release left"])
    }

    function test_aButtonOfTheOtherProgramIsScannedToAndLandedOn() {
        addClicks(7)
        panel.functions.panelFor(1).store("stepping.objectFind.instantMove", true)
        clock.pass(250)
        tap(panel)
        clock.pass(100)
        tryCompare(tabWin, "steppingObjects", true, patience)
        clock.pass(1900)
        compare(done.count, 0)

        panel.button.press()
        repeatPress(panel)
        panel.button.release()
        const yes = desktop.editorRect("Yes"), pointer = desktop.pointerPosition()
        fuzzyCompare(pointer.x, yes.x + yes.width / 2, 1)
        fuzzyCompare(pointer.y, yes.y + yes.height / 2, 1)
        compare([tabWin.objectFindOwner, done.count], [null, 1])
    }

    function test_objectsWithoutTransparencyAreRefusedAndReportedDone() {
        addClicks(7)
        clock.pass(250)
        systemTasksModule.transparensyEnabled = false
        tap(panel)
        compare([transparensyError.visible, tabWin.objectFindOwner, done.count], [true, null, 1])
        transparensyError.dismiss()
        systemTasksModule.transparensyEnabled = true
    }

    function test_editsAreUsedAndSaved() {
        window.popup()
        addMouse({ currentMode: "Press", targets: [{ identifier: 7, active: true }, { identifier: 0, active: false }] })
        clock.thaw()
        slide(control("Wheel amnt", panel), 7)
        press(control("Move", panel))
        slide(control("Horizontal", panel), 10)
        slide(control("Vertical", panel), 20)
        tap(panel)
        compare([pointerOffset(), done.count], [[10, -20], 1])
        press(control("Scanning", panel))
        slide(control("Acceleration", panel), 0.7)

        const saved = savedEntry(panel.button).mouseActuator
        compare([saved.currentMode, saved.x, saved.y, saved.wheel.amount, saved.stepping.acceleration],
                ["Scanning", 10, 20, 7, 0.7])
        compare(saved.targets.map(target => target.identifier), [7, 0, 2, 3, 4, 5, 6, 1])
        compare(saved.targets.map(target => target.active).indexOf(false), 1)
    }
}
