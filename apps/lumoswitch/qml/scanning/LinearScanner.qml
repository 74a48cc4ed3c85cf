import QtQuick 2.15
import "choices.js" as Choices

// Steps through the active ones of a list of items, one after the other, while `running`.
Item {
    id: scanner

    property var config: ({ fontSize: 20, delay: 1500, firstStepDelay: 300, repeats: 1 })
    property var items: []
    property bool speaks: false
    property bool running: false
    property string emptyWarning
    // With nothing to offer, whether it gives up after one step or waits for the owner's press.
    property bool givesUpWhenEmpty: false

    // What is on show: {item, name, image}. Copied, since the items can be edited meanwhile.
    property var entries: []
    property int currentIndex: 0
    property var item: null
    readonly property real progress: config.delay > 0 ? ticker.value / config.delay : 0

    signal fallout()
    signal clickSelect(var item)

    function configure(settings) {
        config = main.cloneAndMerge(config, settings)
    }

    function setCurrent(index) {
        const entry = entries[index]
        currentIndex = index
        item = entry ? entry.item : null
        if (entry && running && speaks) {
            ticker.speechDone = false
            sapi.text = entry.name
        }
    }

    function click(clicked) {
        const entry = entries.find(candidate => Choices.isSameItem(clicked, candidate.item))
        if (entry && entry.item.active)
            clickSelect(entry.item)
        else
            console.log(" could not find the clicked object")
    }

    visible: false

    onRunningChanged: running ? ticker.begin() : ticker.stop()

    Timer {
        id: ticker

        property int delayCounter: 0
        property real value: 0
        property int passes: 0
        property bool speechDone: true

        function begin() {
            delayCounter = 0
            value = 0
            passes = 0
            speechDone = true
            scanner.entries = Choices.activeItems(scanner.items).map(
                        item => ({ item: item, name: item.name, image: String(item.image || "") }))
            scanner.setCurrent(0)
            if (scanner.entries.length === 0)
                console.warn(scanner.emptyWarning)
            if (scanner.entries.length > 0 || scanner.givesUpWhenEmpty)
                start()
        }

        function step() {
            value = 0
            if (scanner.currentIndex + 1 < scanner.entries.length)
                scanner.setCurrent(scanner.currentIndex + 1)
            else if (++passes < scanner.config.repeats && scanner.entries.length > 0)
                scanner.setCurrent(0)
            else
                scanner.fallout()
        }

        interval: 100
        repeat: true

        onTriggered: {
            if (delayCounter < scanner.config.firstStepDelay)
                delayCounter += interval
            else if (speechDone && value < scanner.config.delay)
                value = Math.min(value + interval, scanner.config.delay)
            else if (speechDone)
                step()
        }
    }

    Connections {
        target: sapi

        function onSpeechDone() {
            ticker.speechDone = true
        }
    }
}
