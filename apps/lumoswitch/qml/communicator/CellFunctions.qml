import QtQuick 2.15

// The functions that the items of the layout name in `function` and `onChanged`. Each is called with the cell.
//
// This is the Communicator's switchboard, and reaches its parts by their ids.
QtObject {
    id: functions

    readonly property int screenStep: 5

    function run(name, slot) {
        if (typeof functions[name] === "function")
            functions[name](slot)
        else
            console.log("ERROR: could not find function: " + name)
    }

    function parameters(slot) { return slot.cell.getFunctionParameters() }

    function speak() { communicator.speak(composer.text, false) }
    function endWithEnter() { communicator.speak(composer.text, true) }
    function speakInput() { sapi.text = composer.text }
    function toggleAlarm() { communicator.toggleAlarm() }
    function closeFullScreen() { communicator.closeWanted(true) }
    function shutdown() { communicator.shutdownWanted() }

    function setLayout(slot) { navigation.setLayout(parameters(slot)[0]) }
    function toggleLayout(slot) { navigation.toggleLayout(parameters(slot)) }
    function reloadBaseLayout() { navigation.reloadBaseLayout() }
    function reloadLayout() { navigation.reloadLayout() }
    function setExitState() { navigation.setExitState() }
    function stepUp() {
        categories.reset()
        navigation.stepUp()
    }

    function removePreviousWord() { composer.removePreviousWord() }
    function toggleUpper() { composer.toggleUpper() }
    function cursorLeft() { moveCursor(-1) }
    function cursorRight() { moveCursor(1) }
    function moveCursor(steps) {
        composer.moveCursor(steps)
        suggestions.refresh()
    }
    function clearFrag() { composer.clear() }
    function clearAll() {
        composer.clear()
        if (communicator.currentItem.setLetters)
            setLetters()
    }

    function inputSuggestion(slot) { suggestions.inputSuggestion(slot) }
    function nextSuggestion() { suggestions.changeSuggestion(1) }
    function prevSuggestion() { suggestions.changeSuggestion(-1) }
    function changeSuggestion(slot) { suggestions.changeSuggestion(parameters(slot)[0]) }
    function toggleHistory() { communicator.setSubState(suggestions.toggleHistory()) }

    function selectCategory(slot) { categories.selectCategory(slot) }
    function changeCategories(slot) { categories.changeCategories(parameters(slot)[0]) }

    function setNumbers() { communicator.setSubState(communicator.layout.numberStateName) }
    function setLetters() {
        if (letters.name === "")
            console.log("ERROR: no letter layouts")
        else
            communicator.setSubState(letters.name)
    }
    function choseLetterState() { letters.choseLetterState() }
    function pickLetterState(slot) { letters.currentLetterState = suggestions.suggestionButtons.indexOf(slot) }
    function getUsedLetters(slot) { slot.setCaption(letters.name) }
    function choseLanguage() { letters.choseLanguage() }
    function getUsedLanguage(slot) { slot.setCaption(languageHolder.languages[letters.usedLanguage] ?? "") }

    function themeName() { return communicator.themeBox.themeNames[communicator.themeBox.getFullScreenTheme()] }
    function getThemeName(slot) { slot.setCaption(themeName()) }
    function cycleTheme() {
        const themeBox = communicator.themeBox
        themeBox.setFullScreenTheme((themeBox.getFullScreenTheme() + 1) % themeBox.themeNames.length)
        feedback.give(themeName())
    }

    function cycleClickSound() { feedback.cycleClickSound() }
    function setClickSound(slot) { slot.setCaption(feedback.sound.name) }
    function clickVolumeUp() { feedback.stepVolume(1) }
    function clickVolumeDown() { feedback.stepVolume(-1) }
    function getClickVolume(slot) { slot.setCaption(qsTr("Volume") + " " + feedback.volume) }

    function increaseScreenHeight() { communicator.adjust("height", screenStep) }
    function reduceScreenHeight() { communicator.adjust("height", -screenStep) }
    function increaseScreenWidth() { communicator.adjust("width", screenStep) }
    function reduceScreenWidth() { communicator.adjust("width", -screenStep) }
    function increaseScreenX() { communicator.adjust("x", screenStep) }
    function reduceScreenX() { communicator.adjust("x", -screenStep) }
    function increaseScreenY() { communicator.adjust("y", screenStep) }
    function reduceScreenY() { communicator.adjust("y", -screenStep) }
    function increaseVerMargin() { communicator.adjust("verSpacing", 1) }
    function reduceVerMargin() { communicator.adjust("verSpacing", -1, -board.grid.cellSpacing) }
    function increaseHorMargin() { communicator.adjust("horSpacing", 1) }
    function reduceHorMargin() { communicator.adjust("horSpacing", -1, -board.grid.cellSpacing) }
    function resetPositioning() { communicator.resetPositioning() }
}
