import QtQuick 2.15

// Dwell actions; dwellactions.js gives their roles.
ListModel {
    property int startIndex: 0
    property bool loadDone: false

    signal announceRemove(var pos)

    function timeToSelectChanged(newTime, targetClickTypes) {
        const types = [].concat(targetClickTypes)
        for (let index = 0; index < count; ++index) {
            if (types.includes(get(index).clickType))
                setProperty(index, "timeToSelect", newTime)
        }
    }
}
