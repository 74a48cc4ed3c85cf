import QtQuick 2.15
import "../panels" as Panels
import "../scanning" as Scanning
import "../widgets" as Widgets
import "message.js" as Message

Panels.ActuatorPanel {
    id: panel

    function mayStart() {
        if (!claim.isTaken(alarmDisplay))
            return claim.mayOpen(alarmDisplay)
        console.log("ERROR: tried to open alarm window while it had owner")
        return false
    }

    title: qsTr("Alarm")
    tooltipText: qsTr("Alarm")
    icon: "qrc:/gfx/060020-bell.svg"
    functionNumber: 6
    settingsKey: "alarmActuator"

    actuator: alarm.actuator
    defaults: ({
        useSoundFile: true,
        useMessage: true,
        repeatsAmount: -1,
        customSound: "default",
        customSoundName: qsTr("Default"),
        doublePressInterval: 3000,
        alarmMessage: "no message set",
        volume: 100
    })
    onConfigChanged: alarm.actuator.load(config)

    controls: Widgets.ColumnLayout {
        Widgets.Button { text: qsTr("Stop alarm"); onClicked: alarm.stopAlarm() }
        AlarmSettings { store: panel }
        Widgets.ConfigDurationSlider {
            store: panel; key: "doublePressInterval"
            text: qsTr("Delay"); from: 1000; to: 10000
            tooltipText: qsTr("Time within which a second press stops the alarm")
        }
    }

    Alarm {
        id: alarm

        startPermisionFunction: panel.mayStart
        onAlarmStarting: {
            claim.acquire(alarmDisplay)
            alarmDisplay.message = actuator.useMessage ? Message.localised(actuator.alarmMessage) : ""
            alarmDisplay.stopFunction = stopAlarm
            alarmDisplay.popup()
        }
        onAlarmStopping: claim.relinquish()
        onClockTriger: alarmDisplay.secondPresTime = persent
    }

    Scanning.WindowClaim {
        id: claim

        button: panel.button
        actuator: panel.actuator
        reportsJobsDone: false
        // However the window was lost, nothing could stop the alarm any more.
        onEnded: {
            alarmDisplay.shutDown()
            alarm.stopAlarm()
        }
    }
}
