import QtQuick 2.15
import QtTest 1.15
import Buttons 1.0
import ".."

ButtonTestCase {
    name: "AllInOne"

    property Item panel

    function add(entry) {
        const text = string => ({ string: string, active: true, image: "image://gfx/Ab.svg" })
        panel = addButton(Object.assign({
            currentActuator: "AllInOneActuator",
            textActuator: { items: [text("one"), text("two")], write: false },
            alarmActuator: { useSoundFile: false }
        }, entry))
    }

    function routedTo() {
        return panel.functions.panelFor(8).currentTarget
    }

    function choose(name) {
        tap(panel)
        while (allInOneStepDialog.visible && allInOneStepDialog.item.name !== name)
            clock.pass(100)
        verify(allInOneStepDialog.visible)
        tap(panel)
        clock.pass(20)
    }

    function init() {
        config.store("stepping.delay", 100)
        clock.freeze()
    }

    function test_everyFunctionIsReachedAndLeftAgain_data() {
        const fallOut = () => clock.pass(8000)
        return [
            { tag: "Keyboard", number: 0, shows: keyboardStepping.window, leave: fallOut },
            { tag: "Mouse", number: 1, shows: mouseSteppingWindow, leave: fallOut },
            { tag: "Text", number: 2, shows: textStepDialog, leave: () => tap(panel) },
            { tag: "Hotkey", number: 7 },
            { tag: "Favorite", number: 3 },
            { tag: "Device", number: 4 },
            { tag: "Communication", number: 5, shows: fullScreenGrid,
              leave: () => fullScreenGrid.closeFullScreen(false) },
            { tag: "Alarm", number: 6, shows: alarmDisplay, leave: () => [1, 2].forEach(() => tap(panel)) },
            { tag: "Meta", number: 9, shows: metaActuatorStepDialog, leave: fallOut }
        ]
    }

    function test_everyFunctionIsReachedAndLeftAgain(data) {
        add()
        const actuator = panel.functions.panelFor(data.number).actuator
        let presses = 0
        actuator.pressed.connect(() => ++presses)
        choose(data.tag)
        compare(presses, 1)
        if (data.shows) {
            tryCompare(data.shows, "visible", true, patience)
            compare(routedTo(), actuator)
            data.leave()
            tryCompare(data.shows, "visible", false, patience)
        }
        compare([routedTo(), panel.button.flags, allInOneStepDialog.visible], [null, 0, false])

        tap(panel)
        compare(allInOneStepDialog.item.name, data.tag, "the last used comes first")
    }

    function test_theOnlyActiveFunctionOpensOnReleaseAndNotAgainByTheReleaseThatEndsIt() {
        const targets = [0, 1, 2, 3, 4, 5, 6, 7, 8].map(id => ({ targetId: id, active: id === 2, nameIsDefault: true,
                                                                 imageIsDefault: true }))
        add({ allInOneActuator: { targets: targets } })
        panel.button.press()
        verify(!textStepDialog.visible)
        panel.button.release()
        verify(textStepDialog.visible)
        panel.button.press()
        repeatPress(panel)
        panel.button.release()
        compare([textStepDialog.visible, routedTo()], [false, null])
    }

    function test_aDeviceIsChosenAndRuns() {
        const sent = []
        const ids = ["fan", "lamp"].map(name => {
            const target = deviceListManager.addNewTarget(DeviceActuatorTarget.ZWave, { name })
            target.cycled.connect(end => end || sent.push(name))
            return target.targetId
        })
        add({ deviceActuator: { targets: ids } })
        choose("Device")
        verify(deviceTargetStepDialog.visible)
        tap(panel)
        compare([sent, routedTo()], [["fan"], null])
        ids.forEach(deviceListManager.removeDevice)
    }

    function test_theCommunicatorIsStillScannedAfterSleep() {
        add()
        choose("Communication")
        defaultFullscreenSleepListener.goingToSleep()
        defaultFullscreenSleepListener.wakingUp()
        verify(fullScreenGrid.visible)
        tap(panel)
        verify(fullScreenGrid.communicator.board.cells[0].targeted)
        fullScreenGrid.closeFullScreen(false)
        compare(routedTo(), null)
    }

    function test_namesAndPicturesCanBeChangedAndCleared() {
        clock.thaw()
        add()
        const saved = () => savedEntry(panel.button).allInOneActuator.targets[1]
        enter(controls("Mouse", panel).find(item => item.editingFinished), "Pointer")
        press(controls(interfaceConfig.targetImageTooltip, panel)[1])
        fileChoser.close()
        fileChoser.returnSignal("image://icons/bed.svg")
        compare(saved(), { targetId: 1, active: true, name: "Pointer", nameIsDefault: false,
                           image: "image://icons/bed.svg", imageIsDefault: false })

        press(controls(interfaceConfig.targetSettingsTooltip, panel)[1])
        press(control("Clear picture"))
        press(control("Clear name"))
        compare(saved(), { targetId: 1, active: true, name: "Mouse", nameIsDefault: true,
                           image: "image://gfx/iconmonstr-mouse-8.svg", imageIsDefault: true })
    }
}
