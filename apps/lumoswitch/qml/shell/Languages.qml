import QtQuick 2.15

QtObject {
    readonly property var languages: ({
        en_US: qsTr("English"),
        fi_FI: qsTr("Finnish"),
        de_DE: qsTr("German"),
        fr_FR: qsTr("French"),
        sv_SE: qsTr("Swedish")
    })
    readonly property var order: ["en_US", "fr_FR", "de_DE", "fi_FI", "sv_SE"]

    function getNext(currentLang) {
        return order[(order.indexOf(currentLang) + 1) % order.length]
    }

    function codeByText(langName) {
        return order.find(code => languages[code] === langName) ?? order[0]
    }

    function getModel() {
        return order.map(code => languages[code])
    }
}
