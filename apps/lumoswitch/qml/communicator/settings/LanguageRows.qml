import QtQuick 2.15
import "../../widgets" as Widgets
import "../board/items.js" as Items
import "../defaults.js" as Defaults

SettingsRows {
    id: rows

    readonly property string language: store.value(prefix + "usedLanguage") || localeConfig.root.current

    Widgets.LanguageSelectRow {
        currentIndex: Math.max(0, languageHolder.order.indexOf(rows.language))
        onLanguageChanged: rows.store.set(rows.prefix + "usedLanguage", newLangCode)
    }

    Widgets.ConfigComboBox {
        readonly property var names: Items.letterStates(layoutsConf.getLayoutById(Defaults.layoutId), rows.language)

        // A list goes back to its first entry when it gets new ones.
        function showStored() {
            currentIndex = Qt.binding(() => Items.letterIndex(names, store.value(key)))
        }

        store: rows.store; key: rows.prefix + "currentLetterState"
        captionText: qsTr("Used layout"); tooltipText: interfaceConfig.usedLayoutTooltip
        model: names
        onModelChanged: Qt.callLater(showStored)
        Component.onCompleted: showStored()
    }
}
