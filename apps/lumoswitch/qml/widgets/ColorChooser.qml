import Qt.labs.platform 1.1

ColorDialog {
    // Called with the chosen colour's text and true.
    property var selectFunction: null

    function choose(initialColor, callback) {
        selectFunction = callback
        currentColor = initialColor
        open()
    }

    title: qsTr("Choose a color")
    parentWindow: window
    onAccepted: {
        if (selectFunction)
            selectFunction(color.toString(), true)
    }
}
