import QtQuick 2.15
import "../../alarm" as Alarms
import "../../widgets" as Widgets

Widgets.SettingsPage {
    page: "fullscreen settings"

    Widgets.SettingsGroupCaption { text: qsTr("Vocabulary") }

    Widgets.ConfigComboBox {
        key: "vocabulary.erosionSpeed"
        captionText: qsTr("Vocabulary focusing")
        tooltipText: qsTr("How fast unused words are removed from the vocabulary")
        model: [qsTr("no focusing"), qsTr("very slow"), qsTr("slow"), qsTr("average"), qsTr("fast"), qsTr("very fast")]
        onActivated: console.log(`Set focusing speed to ${model[index]} ${index}`)
    }

    Widgets.ConfigSpinBox {
        key: "vocabulary.erosionThres"
        captionText: qsTr("Focusing threshold"); from: 0; to: 20; unitText: qsTr("lines")
        tooltipText: qsTr("Number of lines that need to be spoken before unused words can be removed from vocabulary")
    }

    Widgets.Button {
        text: qsTr("Edit phrases"); tooltipText: qsTr("Edit available phrases"); onClicked: phrases.edit()
    }

    Widgets.ConfirmRow {
        id: resetRow

        messageText: qsTr("Reset vocabulary: ") + resetLanguage.currentText
        acceptText: qsTr("Yes")
        cancelText: qsTr("No")
        onConfirmed: suggestionsModule.resetVocabulary(languageHolder.order[resetLanguage.currentIndex])

        Widgets.Button {
            text: qsTr("reset vocabulary"); tooltipText: qsTr("Reset fullscreen vocabulary")
            onClicked: resetRow.ask()
        }

        Widgets.ComboBox {
            id: resetLanguage

            model: languageHolder.getModel()
            currentIndex: Math.max(0, languageHolder.order.indexOf(localeConfig.root.current))
            Accessible.name: qsTr("Reset fullscreen vocabulary")
        }
    }

    Widgets.SettingsGroupCaption { text: qsTr("Fullscreen settings") }

    LanguageRows { prefix: "fullScreen." }
    Widgets.ConfigCheckBox {
        key: "fullScreen.cleanOnSpeak"
        text: qsTr("Remove text on speak"); tooltipText: interfaceConfig.removeOnSpeakTooltip
    }
    ExitCodeRows { prefix: "fullScreen." }
    InputRows { prefix: "fullScreen."; pressSelectsText: qsTr("Press selects") }
    CooldownSlider { key: "fullScreen.pressCooldown" }

    Widgets.SettingsGroupCaption { text: qsTr("Fullscreen alarm") }

    Widgets.ConfigCheckBox {
        id: showAlarm
        key: "fullScreen.alarm.showAlarm"
        text: qsTr("Show alarm button"); tooltipText: interfaceConfig.showAlarmTooltip
    }
    Alarms.AlarmSettings { visible: showAlarm.checked; prefix: "fullScreen.alarm." }
}
