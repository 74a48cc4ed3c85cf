import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/alarm" as Alarms

TestCase {
    name: "Alarm"
    when: windowShown

    readonly property int patience: 30000

    // Takes the place of the program's speech for the alarm below.
    QtObject {
        id: sapi

        property int volume: 40
        property var said: []
        // "refuses", "fails" later, or "speaks" until the test ends the speech.
        property string behaviour

        signal speechDone()

        function getUserVolume() { return volume }
        function setUserVolume(value) { volume = value }

        function speakUser(text) {
            said.push(text)
            if (behaviour === "refuses")
                speechDone()
            else if (behaviour === "fails")
                Qt.callLater(speechDone)
            return behaviour !== "refuses"
        }
    }

    Alarms.Alarm { id: alarm }
    SignalSpy { id: done; target: alarm.actuator; signalName: "jobsDone" }

    function start(settings) {
        alarm.actuator.load(Object.assign({ useMessage: true, alarmMessage: "Help", repeatsAmount: -1, volume: 70,
                                            customSound: "default" }, settings))
        alarm.startAlarm()
    }

    function init() {
        alarm.startPermisionFunction = () => true
        sapi.behaviour = "speaks"
        sapi.said = []
        done.clear()
    }

    function cleanup() {
        alarm.stopAlarm()
        clock.thaw()
        compare(sapi.volume, 40)
    }

    function test_soundAndMessageTakeTurnsUntilTheLimit() {
        start({ useSoundFile: true, repeatsAmount: 2 })
        compare(sapi.volume, 70)
        for (let round = 1; round <= 2; ++round) {
            compare(sapi.said.length, round - 1)
            tryVerify(() => sapi.said.length === round, patience)
            verify(alarm.running)
            sapi.speechDone()
        }
        tryCompare(alarm, "running", false, patience)
        compare([sapi.said, done.count], [["Help", "Help"], 1])
    }

    function test_speechThatFailsIsTriedAgainAfterAPause_data() {
        return [{ tag: "refuses" }, { tag: "fails" }]
    }

    function test_speechThatFailsIsTriedAgainAfterAPause(data) {
        clock.freeze()
        sapi.behaviour = data.tag
        start({})
        clock.pass(2500)
        compare([sapi.said.length, alarm.running], [3, true])

        alarm.stopAlarm()
        clock.pass(2500)
        compare([sapi.said.length, done.count], [3, 1])
    }

    function test_aChosenSoundThatCannotBePlayedGivesWayToTheBuiltInOne_data() {
        desktop.writeFile("damaged.wav", "This is no sound.")
        return [{ tag: "missing.wav" }, { tag: "damaged.wav" }]
    }

    function test_aChosenSoundThatCannotBePlayedGivesWayToTheBuiltInOne(data) {
        desktop.listen()
        start({ useSoundFile: true, useMessage: false, customSound: desktop.productPath(data.tag), repeatsAmount: 2 })
        tryVerify(() => desktop.hasSounded(), patience)
        tryCompare(alarm, "running", false, patience)
        compare([sapi.said, done.count], [[], 1])
    }

    function test_itDoesNotStartWithoutPermissionOrAnythingToPlay() {
        start({ useMessage: false })
        for (const permission of [null, () => false]) {
            alarm.startPermisionFunction = permission
            start({})
        }
        compare([alarm.running, sapi.said, done.count], [false, [], 3])
    }
}
