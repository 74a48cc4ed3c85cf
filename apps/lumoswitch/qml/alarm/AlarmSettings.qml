import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../widgets" as Widgets
import "message.js" as Message

// The rows that say what an alarm sounds like.
Widgets.ColumnLayout {
    id: rows

    // Anything with value(key) and set(key, value).
    property QtObject store: main.config
    // What comes before the alarm's keys there, such as "fullScreen.alarm.".
    property string prefix

    readonly property bool limited: value("repeatsAmount") !== -1
    // Remembered while the alarm is continuous.
    property int limit: 1

    function value(key) {
        return store.value(prefix + key)
    }

    function setRepeats(amount) {
        store.set(prefix + "repeatsAmount", amount)
    }

    // The function that stores a sound. It outlives these rows, as the file dialog may.
    function soundSetter() {
        const target = store, keys = prefix
        return (sound, name) => {
            if (!target.set)
                return
            target.set(keys + "customSound", sound)
            target.set(keys + "customSoundName", name)
        }
    }

    function chooseSound() {
        const setSound = soundSetter(), tasks = systemTasksModule
        soundFileChoser.choose(url => setSound(url.toString(), tasks.urlToPath(url).split(/[\\/]/).pop()))
    }

    Widgets.ConfigSlider {
        store: rows.store; key: rows.prefix + "volume"
        text: qsTr("Volume"); from: 0; to: 100; fractionDigits: 0; tooltipText: qsTr("Volume of alarm sound")
        value: rows.value("volume") ?? to
    }

    Widgets.ConfigCheckBox {
        id: useSound
        store: rows.store; key: rows.prefix + "useSoundFile"
        text: qsTr("Use sound file"); tooltipText: interfaceConfig.useSoundFileTooltip
    }

    Widgets.CaptionRow {
        id: soundRow

        visible: useSound.checked
        captionText: qsTr("Used sound")

        Widgets.Button {
            diWidth: 60
            text: rows.value("customSound") === "default" ? qsTr("Default") : rows.value("customSoundName") ?? ""
            tooltipText: interfaceConfig.setAlarmSoundTooltip
            Layout.fillWidth: true
            Layout.maximumWidth: 5 * reset.width
            Accessible.name: soundRow.captionText
            Accessible.description: text
            onClicked: rows.chooseSound()
        }

        Widgets.Button {
            id: reset

            diWidth: 60
            text: qsTr("Reset")
            tooltipText: interfaceConfig.resetAlarmSoundTooltip
            onClicked: rows.soundSetter()("default", qsTr("Default"))
        }
    }

    Widgets.RadioButtonContainer {
        currentIndex: rows.limited ? 1 : 0
        onActivated: {
            if (rows.limited)
                rows.limit = repeats.value
            rows.setRepeats(index === 0 ? -1 : rows.limit)
        }

        Widgets.RadioButton { text: qsTr("Continuous"); tooltipText: interfaceConfig.continuousAlarmTooltip }
        Widgets.RadioButton { text: qsTr("Limited times"); tooltipText: interfaceConfig.limitedTimesAlarmTooltip }
    }

    Widgets.SpinBoxRow {
        id: repeats

        visible: rows.limited
        captionText: qsTr("Repeats"); from: 1; to: 100; tooltipText: interfaceConfig.alarmRepeatCountTooltip
        value: rows.value("repeatsAmount") ?? from
        onValueModified: rows.setRepeats(value)
    }

    Widgets.ConfigCheckBox {
        id: useMessage
        store: rows.store; key: rows.prefix + "useMessage"
        text: qsTr("Use message"); tooltipText: interfaceConfig.useAlarmMessageTooltip
    }

    Widgets.ConfigTextField {
        visible: useMessage.checked
        store: rows.store; key: rows.prefix + "alarmMessage"
        text: Message.localised(store.value(key) ?? "")
        captionText: qsTr("Message"); tooltipText: interfaceConfig.alarmMessageTooltip
    }
}
