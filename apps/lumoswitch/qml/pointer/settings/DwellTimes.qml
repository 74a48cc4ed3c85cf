import QtQuick 2.15
import "../dwell/dwell.js" as Dwell

// The wait time and the sleep time as they are being edited. They take effect once their slider has come to rest,
// so that someone who drags it by dwelling keeps the pace they know.
Timer {
    id: times

    property int waitTime: tabWin.generalSelectTime
    property int sleepTime: tabWin.sleepSelectTime

    readonly property var presets: [
        { name: qsTr("Slowest"), wait: 5000, sleep: 5000, click: 5000, repeat: 5000 },
        { name: qsTr("Slow"), wait: 3500, sleep: 3500, click: 3500, repeat: 3500 },
        { name: qsTr("Average"), wait: 2500, sleep: 2000, click: 2500, repeat: 2000 },
        { name: qsTr("Fast"), wait: 1500, sleep: 1000, click: 1500, repeat: 1000 },
        { name: qsTr("Fastest"), wait: 1000, sleep: 500, click: 500, repeat: 500 }
    ]

    function edit(changes) {
        Object.assign(times, changes)
        restart()
    }

    // The speeds are numbered from 1.
    function chooseSpeed(speed) {
        if (speed === main.config.root.handsfree.defaultSetting)
            return
        const preset = presets[speed - 1]
        main.config.set("handsfree.defaultSetting", speed)
        main.config.set("handsfree.defaultClickTime", preset.click)
        main.config.set("handsfree.repeatTime", preset.repeat)
        edit({ waitTime: preset.wait, sleepTime: preset.sleep })
    }

    // The time that governs a click type, or undefined for a type that keeps its own.
    function timeFor(clickType) {
        return Dwell.sleepTimeTypes.includes(clickType) ? sleepTime
             : Dwell.waitTimeTypes.includes(clickType) ? waitTime : undefined
    }

    interval: 250

    onTriggered: {
        dwellClickListModel.timeToSelectChanged(waitTime, Dwell.waitTimeTypes)
        dwellClickListModel.timeToSelectChanged(sleepTime, Dwell.sleepTimeTypes)
        tabWin.generalSelectTime = waitTime
        tabWin.sleepSelectTime = sleepTime
        main.config.markChanged()
    }
}
