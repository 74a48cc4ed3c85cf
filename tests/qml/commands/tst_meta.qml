import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ".."

ButtonTestCase {
    name: "Meta"

    function addMeta() {
        return addButton({ currentActuator: "metaActuator" })
    }

    function nameOf(panel, targetId) {
        return panel.button.actuator.getWithTargetId(targetId).name
    }

    function scanTo(panel, dialog, name) {
        tap(panel)
        while (dialog.visible && dialog.item.name !== name)
            clock.pass(100)
        verify(dialog.visible)
        tap(panel)
    }

    function init() {
        config.store("stepping.delay", 100)
        clock.freeze()
    }

    function test_aCommandTogglesTheProgramAndEveryButtonFollows_data() {
        return [
            { tag: "Pause noise switch", id: 0, undo: "Resume using noise switch", inForce: () => nr.noiseRecPaused },
            { tag: "Pause input listening", id: 1, undo: "Resume input listening",
              inForce: () => !inputListener.listening },
            { tag: "Mute program audio", id: 2, undo: "Unmute program audio", inForce: () => sapi.muteProgramVoice },
            { tag: "Put auto clicker to sleep", id: 3, undo: "Wake auto clicker", inForce: () => tabWin.dwellSleeping }
        ]
    }

    function test_aCommandTogglesTheProgramAndEveryButtonFollows(data) {
        const panels = [addMeta(), addMeta()]
        scanTo(panels[0], metaActuatorStepDialog, data.tag)
        verify(data.inForce())
        panels.push(addMeta())
        compare(panels.map(panel => nameOf(panel, data.id)), [data.undo, data.undo, data.undo])

        panels[2].executeExternal(9, String(data.id))
        verify(!data.inForce())
        compare(panels.map(panel => nameOf(panel, data.id)), [data.tag, data.tag, data.tag])
    }

    function test_theCommandsFollowChangesMadeElsewhere() {
        const panel = addMeta()
        inputListener.setListen(false)
        tabWin.putToSleep(true)
        compare([nameOf(panel, 1), nameOf(panel, 3)], ["Resume input listening", "Wake auto clicker"])
        inputListener.setListen(true)
        tabWin.putToSleep(false)
    }

    function test_thePointerIsCenteredEveryTime() {
        const panel = addMeta()
        for (const x of [10, 20]) {
            desktop.movePointer(x, 10)
            scanTo(panel, metaActuatorStepDialog, "Center mouse")
            compare(desktop.pointerPosition(), Qt.point(Screen.width / 2, Screen.height / 2))
        }
    }

    function test_overTheCommunicatorItsOwnPanelIsScanned() {
        const panel = addMeta()
        switchContainer.launchFullScreen(true, false, "")
        tryVerify(() => switchContainer.checkFullscreen(), patience)
        scanTo(panel, fullScreenGrid.imageStep, "Put auto clicker to sleep")
        compare([fullScreenGrid.dwellSleeping, nameOf(panel, 3)], [true, "Wake auto clicker"])
        scanTo(panel, fullScreenGrid.imageStep, "Wake auto clicker")
        verify(!fullScreenGrid.dwellSleeping)
        fullScreenGrid.closeFullScreen(false)
    }
}
