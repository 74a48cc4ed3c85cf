import QtQuick 2.15

ComboBoxRow {
    readonly property string text: currentText

    signal languageChanged(var newLangCode)

    function load(usedLanguageCode) {
        currentIndex = Math.max(0, languageHolder.order.indexOf(usedLanguageCode || localeConfig.root.current))
    }

    captionText: qsTr("Used language")
    tooltipText: interfaceConfig.usedLanguageTooltip
    model: languageHolder.getModel()
    onActivated: {
        languageChanged(languageHolder.order[index])
        main.config.markChanged()
    }
}
