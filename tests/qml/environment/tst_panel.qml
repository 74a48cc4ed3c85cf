import QtQuick 2.15
import QtTest 1.15
import Buttons 1.0
import ".."

// What the presses of a button with the device function do.
ButtonTestCase {
    // The names of the targets that have sent, in order.
    property var sent: []

    name: "DevicePanel"

    SignalSpy { id: jobsDone; signalName: "jobsDone" }

    function addTarget(name, settings) {
        const target = deviceListManager.addNewTarget(
            DeviceActuatorTarget.ZWave, Object.assign({ name: name, image: "image://icons/fan.svg" }, settings))
        target.cycled.connect(end => end || sent.push(name))
        return target
    }

    function addDeviceButton(...targets) {
        const panel = addButton({
            currentActuator: "DeviceActuator", deviceActuator: { targets: targets.map(target => target.targetId) }
        })
        jobsDone.target = panel.button.actuator
        jobsDone.clear()
        return panel
    }

    function init() {
        sapi.muteProgramVoice = true
        clock.freeze()
        sent = []
        deviceListManager.targets.map(target => target.targetId).forEach(deviceListManager.removeDevice)
    }

    function test_theOnlyActiveTargetRunsOnRelease() {
        const lamp = addTarget("lamp")
        const panel = addDeviceButton(addTarget("fan", { active: false }), lamp)
        panel.button.press()
        compare(sent, [])
        panel.button.release()
        compare([sent, jobsDone.count], [["lamp"], 1])

        lamp.active = false
        tap(panel)
        compare([sent, jobsDone.count], [["lamp"], 2])
    }

    function test_severalTargetsAreScanned() {
        const panel = addDeviceButton(addTarget("fan"), addTarget("lamp"))
        tap(panel)
        verify(deviceTargetStepDialog.visible)
        clock.pass(1900)
        panel.button.press()
        compare([sent, deviceTargetStepDialog.visible], [[], false])
        panel.button.release()
        compare([sent, panel.button.flags], [["lamp"], 0])
    }

    function test_aClickRunsASharedTargetOnce() {
        const lamp = addTarget("lamp")
        addDeviceButton(lamp)
        tap(addDeviceButton(addTarget("fan"), lamp))
        deviceTargetStepDialog.clickSelect(lamp)
        compare(sent, ["lamp"])
    }

    function test_aTargetThatIsRemovedWhileItIsScannedIsNotRun() {
        const fan = addTarget("fan")
        const panel = addDeviceButton(fan, addTarget("lamp"))
        tap(panel)
        deviceListManager.removeDevice(fan.targetId)
        wait(0)
        tap(panel)
        verify(!sent.includes("fan") && !deviceTargetStepDialog.visible)
    }

    function test_aCommandLineNamesATargetOfTheButton() {
        const lamp = addTarget("lamp")
        const panel = addDeviceButton(addTarget("fan"), lamp)
        buttons.executeExternal(panel.button.identifier, 4, String(lamp.targetId))
        compare(sent, ["lamp"])
    }

    function test_theCyclingWindowLastsAsLongAsTheRun() {
        tap(addDeviceButton(addTarget("blinds", { cycles: 3, cyclePeriod: 20 })))
        verify(deviceTargetCyclingWindow.visible)
        tryVerify(() => !deviceTargetCyclingWindow.visible, patience)
        compare(sent, ["blinds", "blinds", "blinds"])
    }

    function test_behindTheCommunicatorOnlyASingleCommandRuns() {
        const [lamp, blinds] = [addTarget("lamp"), addTarget("blinds", { cycles: 3 })]
        const panels = [[blinds], [lamp, blinds], [lamp]].map(targets => addDeviceButton(...targets))
        switchContainer.launchFullScreen(false, false, "")
        tryVerify(switchContainer.checkFullscreen, patience)
        for (const panel of panels)
            buttons.executeExternal(panel.button.identifier, 4, "")
        const windowsShown = deviceTargetCyclingWindow.visible || deviceTargetStepDialog.visible
        fullScreenGrid.closeFullScreen(false)
        compare([sent, windowsShown], [["lamp"], false])
    }

    function test_aRunEndsWithItsWindow_data() {
        return [{ tag: "closed", end: () => deviceTargetCyclingWindow.close() },
                { tag: "another target", end: () => tap(addDeviceButton(addTarget("lamp"))) },
                { tag: "removed", end: target => deviceListManager.removeDevice(target.targetId) }]
    }
    function test_aRunEndsWithItsWindow({ end }) {
        const blinds = addTarget("blinds", { cycles: 3, cyclePeriod: 3600000 })
        tap(addDeviceButton(blinds))
        let cancelled = false
        blinds.cancelled.connect(() => cancelled = true)
        end(blinds)
        verify(cancelled && !deviceTargetCyclingWindow.visible)
    }

    function test_targetsAreSelectedAndOrdered() {
        const [fan, lamp, door] = ["fan", "lamp", "door"].map(name => addTarget(name))
        const panel = addDeviceButton(door, fan)
        press(control("Select devices", panel))
        press(control("lamp", panel))
        press(control("fan", panel))
        desktop.screenshot("selecting-devices")
        press(control("Selection done", panel))
        press(control(interfaceConfig.moveDownTooltip, panel))
        desktop.screenshot("selected-devices")
        verify(config.changed)
        compare(savedEntry(panel.button).deviceActuator.targets, [lamp.targetId, door.targetId])

        press(control("Send signal", panel))
        compare(sent, ["lamp"])
    }
}
