import QtQuick 2.15
import QtTest 1.15
import Buttons 1.0
import ".."

ButtonTestCase {
    name: "AlarmPanel"

    ButtonEvent { id: repeatedPress; repeat: true }
    SignalSpy { id: done; signalName: "jobsDone" }

    function addAlarm() {
        return addButton({ currentActuator: "AlarmActuator",
                           alarmActuator: { useSoundFile: false, alarmMessage: "Help" } })
    }

    function test_onlyASecondPressInTimeStopsIt() {
        const panel = addAlarm()
        done.target = panel.button.actuator
        clock.freeze()
        tap(panel)
        compare([alarmDisplay.visible, alarmDisplay.message, panel.button.flags],
                [true, "Help", ButtonModel.BypassPressDelay])

        tap(panel)
        clock.pass(1550)
        compare(alarmDisplay.secondPresTime, 0.5)
        panel.button.actuator.pressed(repeatedPress)
        clock.pass(1700)
        compare(alarmDisplay.secondPresTime, 0)
        tap(panel)
        clock.pass(2900)
        compare([alarmDisplay.visible, done.count], [true, 0])

        tap(panel)
        compare([alarmDisplay.visible, alarmDisplay.owner, alarmDisplay.secondPresTime, panel.button.flags, done.count],
                [false, null, 0, 0, 1])
        done.target = null
        clock.thaw()
    }

    function test_itCanAlwaysBeStopped_data() {
        return [
            { tag: "window's button", stop: panel => press(control("Stop alarm", alarmDisplay.contentItem)) },
            { tag: "panel's button", stop: panel => press(control("Stop alarm", panel)) },
            { tag: "window closed", stop: panel => alarmDisplay.close() },
            { tag: "other function", stop: panel => panel.load({ currentActuator: "TextActuator" }) },
            { tag: "button removed", stop: panel => cleanup() }
        ]
    }

    function test_itCanAlwaysBeStopped(data) {
        sapi.setUserVolume(30)
        const panel = addAlarm()
        tap(panel)
        const owner = alarmDisplay.owner
        tap(addAlarm())
        compare([alarmDisplay.owner, sapi.getUserVolume()], [owner, 100])

        data.stop(panel)
        tryVerify(() => !alarmDisplay.visible && !alarmDisplay.owner, patience)
        compare(sapi.getUserVolume(), 30)
    }

    function test_editsReachTheAlarmAndTheFile() {
        const panel = addAlarm()
        press(control("Use sound file", panel))
        press(control("Limited times", panel))
        slide(control("Delay", panel), 3500)
        enter(control("Message", panel), "Come here")
        control("Used sound", panel).clicked()
        soundFileChoser.close()
        soundFileChoser.returnSignal("file:///sounds/my%20bell.mp3")
        verify(config.changed)
        compare(savedEntry(panel.button).alarmActuator,
                { useSoundFile: true, useMessage: true, repeatsAmount: 1, doublePressInterval: 3500, volume: 100,
                  alarmMessage: "Come here", customSound: "file:///sounds/my%20bell.mp3",
                  customSoundName: "my bell.mp3" })

        press(control("Reset", panel))
        compare([panel.button.actuator.customSound, control("Used sound", panel).text], ["default", "Default"])
    }
}
