import QtQuick 2.15
import "../../widgets" as Widgets

Widgets.SettingsPage {
    property var voiceNames: Array.from(sapi.getNameList())

    page: "Speech settings"

    // The speech service may have been too slow to answer the last time.
    onVisibleChanged: {
        if (visible && voiceNames.length === 0)
            voiceNames = Array.from(sapi.getNameList())
    }

    Widgets.SettingsGroupCaption { text: qsTr("Voice") }

    VoiceRows {
        voice: programVoice; names: voiceNames
        captionText: qsTr("Program voice"); tooltipText: qsTr("Voice used by the Switch")
        volumeTooltipText: qsTr("Volume level for program voice")
    }
    VoiceRows {
        voice: userVoice; names: voiceNames
        captionText: qsTr("User voice"); tooltipText: qsTr("Voice of the user")
        volumeTooltipText: qsTr("Volume level for user voice")
    }

    Widgets.SettingsGroupCaption { text: qsTr("Speak when scanning") }

    Widgets.ConfigCheckBox {
        key: "speakOnFavorite"
        text: qsTr("Speak on shortcut scanning"); tooltipText: qsTr("Speak shortcut name on scanning")
    }
    Widgets.ConfigCheckBox {
        key: "speakOnDevice"
        text: qsTr("Speak on device scanning"); tooltipText: qsTr("Speak device name on scanning")
    }
    Widgets.ConfigCheckBox {
        key: "speakOnAllInOne"
        text: qsTr("Speak on all-in-one scanning")
        tooltipText: qsTr("Speak target function name in all-in-one scanning")
    }
    Widgets.ConfigCheckBox {
        key: "speakOnMeta"
        text: qsTr("Speak on meta scanning"); tooltipText: qsTr("Speak target function name in meta scanning")
    }
    Widgets.ConfigCheckBox {
        key: "speakOnHotkey"
        text: qsTr("Speak on hot key scanning"); tooltipText: qsTr("Speak hotkey name on scanning")
    }
    Widgets.ConfigCheckBox {
        key: "speakOnMouseStepping"
        text: qsTr("Speak on mouse scanning"); tooltipText: qsTr("Speak item name on mouse scanning")
    }
    Widgets.ConfigCheckBox {
        key: "speakOnKeyboard"
        text: qsTr("Speak on keyboard scanning"); tooltipText: qsTr("Speak item name on keyboard scannig")
    }
    Widgets.ConfigCheckBox {
        key: "speakOnText"
        text: qsTr("Speak on text scanning"); tooltipText: qsTr("Speak item name on text scanning")
    }

    Widgets.SettingsGroupCaption { text: qsTr("Speech in fullscreen mode") }

    Widgets.ConfigCheckBox {
        key: "fullScreen.speakName"
        text: qsTr("Speak button name on selection"); tooltipText: qsTr("Speak button name when it is selected")
    }
    Widgets.ConfigCheckBox {
        key: "fullScreen.stepping.speak"
        text: qsTr("Speak on scanning"); tooltipText: qsTr("Speak button name on scanning")
    }
}
