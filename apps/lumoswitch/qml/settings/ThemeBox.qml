import QtQuick 2.15
import "../shell/themes.js" as Themes

// Edits the colour theme of one target: the scanning windows or the full-screen communicator.
QtObject {
    property bool fullScreenSelected: false
    readonly property string key: fullScreenSelected ? Themes.fullScreenKey : Themes.scanningKey
    readonly property int currentIndex: Themes.indexOf(main.config.value(key))
    readonly property var colors: Themes.colorsOf(main.config.value(key))
    readonly property var themeNames: [qsTr("Light"), qsTr("Dark"), qsTr("Console"), qsTr("Custom")]

    function selectTheme(index) {
        if (index !== currentIndex)
            main.config.set(key + ".currentTheme", index)
    }

    // The custom theme starts from the colours in use.
    function setToCustomTheme(changes) {
        main.config.set(key + ".customTheme", Object.assign({}, colors, changes))
        selectTheme(Themes.customIndex)
    }

    function getFullScreenTheme() {
        fullScreenSelected = true
        return currentIndex
    }

    function setFullScreenTheme(index) {
        if (!Themes.isTheme(index))
            return console.log("ERROR: index " + index + " is out of range 0 to " + Themes.customIndex)
        fullScreenSelected = true
        selectTheme(index)
    }
}
