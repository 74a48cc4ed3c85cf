import QtQuick 2.15
import "../widgets" as Widgets

// Chooses the language of the next start.
Widgets.RadioButtonContainer {
    id: choice

    // Until a language has been chosen the program speaks the system's, if it can.
    readonly property string running:
        languageHolder.order.find(code => code.slice(0, 2) === Qt.locale().name.slice(0, 2))
                                      ?? "en_US"

    component Language: Widgets.RadioButton {
        required property string code
        required property int layoutId

        text: languageHolder.languages[code]
        leftPadding: 0
        rightPadding: 3 * padding
    }

    function select(language) {
        if (language.code === (localeConfig.changed ? localeConfig.root.future : running))
            return
        localeConfig.set("future", language.code)
        localeConfig.set("defaultLayout", language.layoutId)
        localeConfig.markChanged()
        if (language.code !== running)
            restartQuestion.open()
    }

    showFrame: false
    currentIndex: languageHolder.order.indexOf(localeConfig.changed ? localeConfig.root.future : running)
    onActivated: select(radioButtons()[index])

    Language { code: "en_US"; layoutId: 4; tooltipText: qsTr("Use English translation") }
    Language { code: "fr_FR"; layoutId: 8; tooltipText: qsTr("Use French translation") }
    Language { code: "de_DE"; layoutId: 5; tooltipText: qsTr("Use German translation") }
    Language { code: "fi_FI"; layoutId: 2; tooltipText: qsTr("Use Finnish translation") }
    Language { code: "sv_SE"; layoutId: 7; tooltipText: qsTr("Use Swedish translation") }

    Widgets.MessageWindow {
        id: restartQuestion

        transientParent: window
        title: qsTr("Restart required")
        text: qsTr("Language change requires the application to be restarted. Shut down now?")
        question: true
        answers: [qsTr("Yes"), qsTr("No")]
        onAnswered: {
            if (index === 0)
                window.quit()
        }
    }
}
