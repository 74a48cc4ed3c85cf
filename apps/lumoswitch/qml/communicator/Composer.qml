import QtQuick 2.15
import "text.js" as Rules

// Edits the message in the board's input field.
//
// It works on the field itself. Injected keys would go to whichever window has the focus just then.
Item {
    id: composer

    // The text field, or null between two screens.
    property Item field: null
    property bool onlyUpper: false
    // 0 for lower case, 1 for one capital, 2 for capitals until further notice.
    property int usingUpperCase: 0
    property bool justUsedSuggestion: false
    // The message is being spoken, and goes when the speech ends unless it is edited first.
    property bool clearsAfterSpeech: false
    // The message while there is no field.
    property string savedInput

    readonly property string text: field ? field.text : savedInput
    readonly property int cursor: field ? field.cursorPosition : 0

    function attach(newField) {
        newField.text = savedInput
        newField.font.capitalization = onlyUpper ? Font.AllUppercase : Font.MixedCase
        newField.font.pixelSize = Qt.binding(d.fittingPixelSize)
        newField.Accessible.name = qsTr("Message")
        newField.forceActiveFocus()
        field = newField
        usingUpperCase = onlyUpper ? 2 : 0
    }

    function detach() {
        savedInput = text
        field = null
    }

    function toggleUpper() {
        if (!onlyUpper)
            usingUpperCase = (usingUpperCase + 1) % 3
    }

    function type(key) {
        let typed = justUsedSuggestion ? Rules.afterSuggestion(key) : key
        if (usingUpperCase > 0)
            typed = typed.toUpperCase()
        if (usingUpperCase === 1 && key.length === 1 && typed === key.toUpperCase() && typed !== key)
            usingUpperCase = 0
        for (const part of typed.split(/([\b])/).filter(Boolean))
            d.apply(part === "\b" ? Rules.removeCharacter(text, cursor) : { from: cursor, to: cursor, text: part })
    }

    function typePhrase(phrase) {
        d.apply({ from: cursor, to: cursor, text: Rules.separator(text, cursor) + phrase })
    }

    function completeWord(suggestion) {
        d.complete(Rules.completeWord(text, cursor, suggestion))
    }

    function completePhrase(phrase) {
        d.complete(Rules.completePhrase(text, phrase))
    }

    function removePreviousWord() {
        d.apply(Rules.removeWord(text, cursor))
    }

    function clear() {
        d.apply({ from: 0, to: text.length, text: "" })
    }

    function moveCursor(steps) {
        justUsedSuggestion = false
        field.cursorPosition = Math.max(0, Math.min(cursor + steps, text.length))
    }

    visible: false

    QtObject {
        id: d

        function edited() {
            composer.justUsedSuggestion = false
            composer.clearsAfterSpeech = false
        }

        function apply(edit) {
            edited()
            const line = composer.text
            composer.field.text = line.slice(0, edit.from) + edit.text + line.slice(edit.to)
            composer.field.cursorPosition = edit.from + edit.text.length
        }

        function complete(edit) {
            apply(edit)
            composer.justUsedSuggestion = true
            if (composer.usingUpperCase === 1)
                composer.usingUpperCase = 0
        }

        // A message that outgrows the field gets smaller before it starts to scroll out of sight.
        function fittingPixelSize() {
            const field = composer.field
            if (!field)
                return 1
            const room = field.width - field.leftPadding - field.rightPadding
            const fitting = ruler.font.pixelSize * room / ruler.advanceWidth
            return Math.max(1, Math.floor(Math.min(0.85 * field.height, Math.max(fitting, 0.33 * field.height))))
        }
    }

    TextMetrics {
        id: ruler

        text: (composer.onlyUpper ? composer.text.toUpperCase() : composer.text) + "n"
        font.family: interfaceConfig.font.family
        font.pixelSize: 100
    }

    // A carer may type on the real keyboard.
    Connections {
        target: composer.field
        function onTextEdited() { d.edited() }
    }

    Connections {
        target: sapi
        enabled: composer.clearsAfterSpeech
        function onSpeechDone() { composer.clear() }
    }
}
