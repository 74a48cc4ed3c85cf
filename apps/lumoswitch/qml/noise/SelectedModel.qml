import QtQuick 2.15

// The model that the page works on: the test target, with its limits as the sliders show them.
QtObject {
    // Empty when there is no model.
    required property string name
    readonly property int highestBound: 300
    property int lower: 0
    property int upper: 0
    // In hundredths.
    property int cutoff: 0

    function setBounds(newLower, newUpper) {
        lower = Math.min(newLower, highestBound)
        upper = Math.min(newUpper, highestBound)
        nr.setParameter(name, "lwrbnd", lower)
        nr.setParameter(name, "uprbnd", upper)
        main.config.markChanged()
    }

    function setCutoff(newCutoff) {
        cutoff = Math.min(newCutoff, 100)
        nr.setParameter(name, "loccut", cutoff / 100)
        main.config.markChanged()
    }

    function select() {
        nr.setTestTarget(name)
        if (name !== "")
            nr.getModelParameters(name)
    }

    function show(mName, lwrbnd, uprbnd, loccut) {
        if (mName !== name)
            return console.log(`Error: got params from wrong model: current model: ${name} got model: ${mName}`)
        lower = lwrbnd
        upper = uprbnd
        cutoff = Math.round(loccut * 100)
        // What is shown is what holds.
        nr.setParameter(name, "loccut", cutoff / 100)
    }

    readonly property Connections answers: Connections {
        target: nr

        function onModelParameters(mName, lwrbnd, uprbnd, loccut) { show(mName, lwrbnd, uprbnd, loccut) }
    }

    onNameChanged: select()
    Component.onCompleted: Qt.callLater(select)
}
