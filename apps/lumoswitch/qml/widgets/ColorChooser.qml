import Qt.labs.platform 1.1

ColorDialog {
    // Called with the chosen colour's text and true.
    property var selectFunction: null

    // `asker` is the window that the dialog belongs to, if not the settings window.
    function choose(initialColor, callback, asker) {
        parentWindow = asker ?? window
        selectFunction = callback
        currentColor = initialColor
        open()
    }

    title: qsTr("Choose a color")
    onAccepted: {
        if (selectFunction)
            selectFunction(color.toString(), true)
    }
}
