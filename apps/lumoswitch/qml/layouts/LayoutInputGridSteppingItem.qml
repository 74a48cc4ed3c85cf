import QtQuick 2.15
import QtQuick.Controls 2.15

// The communicator's line of text, with the words that are predicted for it.
LayoutGridSteppingItem {
    id: cell

    readonly property alias inputField: field
    property int numberOfSuggestions: 0
    property var suggestions: []

    signal suggestionsUpdated()

    function setSuggestions() {
        const beforeCursor = field.text.slice(0, field.cursorPosition)
        suggestions = suggestionsModule.getNBestWords([], numberOfSuggestions, beforeCursor, true)
        suggestionsUpdated()
    }

    caption: field.text
    fillColor: (layout && (layout.fillColor || layout.color)) || themeFill

    TextField {
        id: field

        anchors.fill: parent
        anchors.margins: 2
        topPadding: 0
        bottomPadding: 0
        color: cell.textColor
        font.family: interfaceConfig.font.family
        font.pixelSize: Math.max(1, Math.floor(0.85 * height))
        background: null

        onTextChanged: {
            if (cell.numberOfSuggestions > 0)
                settle.restart()
        }
    }

    // Several characters that are typed in one go are asked about once.
    Timer {
        id: settle

        interval: 10
        onTriggered: cell.setSuggestions()
    }
}
