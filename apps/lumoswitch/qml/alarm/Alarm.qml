import QtQuick 2.15
import Buttons 1.0
import "message.js" as Message

// Repeats a sound and a spoken message as `actuator` says. A press of the actuator starts it, and two presses in
// quick succession stop it.
Item {
    id: alarm

    property AlarmActuator actuator: AlarmActuator {}
    // Returns whether the alarm may start now.
    property var startPermisionFunction: null
    readonly property bool running: run.active

    signal alarmStarting()
    signal alarmStopping()
    // How much of the time for the second press has passed, from 0 to 1.
    signal clockTriger(real persent)

    function startAlarm() {
        if (running)
            return
        if (!actuator.useSoundFile && !actuator.useMessage)
            run.refuse("Tried to use alarm without message or sound")
        else if (!startPermisionFunction || !startPermisionFunction())
            run.refuse("Didn't get a permision to start the alarm")
        else
            run.begin()
    }

    function stopAlarm() {
        if (!running)
            return
        run.end()
        alarmStopping()
        actuator.jobsDone()
    }

    visible: false
    Component.onDestruction: run.end()

    QtObject {
        id: run

        property bool active: false
        property int repetitions: 0
        property bool awaitsSpeech: false
        property bool failed: false
        property int usualVoiceVolume

        function refuse(reason) {
            console.log(reason)
            alarm.actuator.jobsDone()
        }

        function begin() {
            usualVoiceVolume = sapi.getUserVolume()
            sapi.setUserVolume(alarm.actuator.volume)
            active = true
            repetitions = 0
            alarm.alarmStarting()
            if (active)
                repeat()
        }

        function end() {
            if (!active)
                return
            active = false
            awaitsSpeech = false
            nextRepetition.stop()
            doublePress.stop()
            if (sound.item)
                sound.item.silence()
            // Without a voice, the volume reads as a number far out of range.
            if (usualVoiceVolume <= 100)
                sapi.setUserVolume(usualVoiceVolume)
        }

        function repeat() {
            if (alarm.actuator.repeatsAmount !== -1 && repetitions >= alarm.actuator.repeatsAmount) {
                alarm.stopAlarm()
                return
            }
            ++repetitions
            failed = false
            tooBrief.restart()
            if (alarm.actuator.useSoundFile) {
                sound.active = true
                if (sound.item)
                    sound.item.sound(alarm.actuator.customSound, alarm.actuator.volume)
                else
                    soundEnded(false)
            } else {
                speak()
            }
        }

        function soundEnded(played) {
            failed = !played
            speak()
        }

        function speak() {
            if (!alarm.actuator.useMessage) {
                scheduleRepetition()
                return
            }
            awaitsSpeech = true
            if (!sapi.speakUser(Message.localised(alarm.actuator.alarmMessage))) {
                failed = true
                scheduleRepetition()
            }
        }

        // What fails tends to fail at once, again and again.
        function scheduleRepetition() {
            awaitsSpeech = false
            nextRepetition.interval = failed || tooBrief.running ? 1000 : 1
            nextRepetition.restart()
        }
    }

    Timer { id: nextRepetition; onTriggered: run.repeat() }
    // A repetition that is over within this time cannot have been heard.
    Timer { id: tooBrief; interval: 100 }

    Timer {
        id: doublePress

        property real value: 0

        interval: 100
        repeat: true
        onRunningChanged: value = 0
        onTriggered: {
            const limit = Math.max(interval, alarm.actuator.doublePressInterval)
            if (value >= limit) {
                stop()
                return
            }
            value = Math.min(value + interval, limit)
            alarm.clockTriger(value / limit)
        }
    }

    // The media framework is costly to load.
    Loader {
        id: sound

        active: false
        source: "AlarmSound.qml"
        onLoaded: item.ended.connect(run.soundEnded)
    }

    Connections {
        target: sapi
        enabled: run.awaitsSpeech

        function onSpeechDone() { run.scheduleRepetition() }
    }

    Connections {
        target: alarm.actuator

        function onPressed(event) {
            if (event.repeat) {
                // The job is not done while the alarm runs: the presses that stop it must still be routed here.
                if (!alarm.running)
                    alarm.actuator.jobsDone()
            } else if (!alarm.running) {
                alarm.startAlarm()
            } else if (doublePress.running) {
                alarm.stopAlarm()
            } else {
                doublePress.start()
            }
        }
    }

    Connections {
        target: window
        function onShutdownStarted() { alarm.stopAlarm() }
    }
}
