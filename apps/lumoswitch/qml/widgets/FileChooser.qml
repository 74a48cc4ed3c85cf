import Qt.labs.platform 1.1

FileDialog {
    // Called with the chosen file's URL.
    property var returnSignal: null

    function choose(callback) {
        returnSignal = callback
        open()
    }

    title: qsTr("Choose a file")
    parentWindow: window
    onAccepted: {
        if (returnSignal)
            returnSignal(file)
    }
}
