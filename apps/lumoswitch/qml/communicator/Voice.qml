import QtQuick 2.15

// Keeps one of the two voices as the settings say.
QtObject {
    // "program" or "user".
    required property string role
    readonly property string nameKey: role + "VoiceName"
    readonly property string volumeKey: role + "SapiVolume"

    readonly property string name: String(main.config.value(nameKey) ?? "")
    readonly property int volume: main.config.value(volumeKey)

    // The first voice stands in for one that is not installed.
    function indexIn(names) {
        return Math.max(0, names.findIndex(candidate => candidate.localeCompare(name) === 0))
    }

    // By name, since listing the voices takes seconds.
    function applyName() {
        if (role === "user")
            sapi.setUserVoiceByName(name)
        else
            sapi.setProgramVoiceByName(name)
    }

    function applyVolume() {
        sapi[role + "Volume"] = volume
    }

    function saySample() {
        if (role === "user")
            sapi.speakUser("Hello")
        else
            sapi.text = qsTr("Hello")
    }

    onNameChanged: applyName()
    onVolumeChanged: applyVolume()
    Component.onCompleted: applyVolume()
}
