import QtQuick 2.15

// Shows the child that belongs to the current tab of `controllingBar`, also after tabs have been moved.
Item {
    id: stack

    property var controllingBar: null
    property int currentIndex: controllingBar ? controllingBar.currentIndex : 0
    // The child's index for each tab.
    property var indexToChild: []
    property bool indexChangeSaves: true
    property Item currentItem: null

    function set(index) {
        const child = children[tabButtonIndexToActuator(index)]
        if (!child)
            return
        for (const other of Array.from(children))
            other.visible = other === child
        child.x = 0
        child.y = 0
        currentItem = child
    }

    function tabButtonIndexToActuator(givenIndex) {
        return isValid(givenIndex) ? indexToChild[givenIndex] : -1
    }

    function actuatorIndexToTabButton(givenIndex) {
        if (!isValid(givenIndex))
            return -1
        const tab = indexToChild.indexOf(givenIndex)
        if (tab < 0)
            console.log("ERROR: index " + givenIndex + " did not map to any button in controlling bar. ITC "
                        + indexToChild)
        return tab
    }

    function isValid(index) {
        if (index < 0)
            console.log("ERROR: index below zero: " + index)
        else if (index >= indexToChild.length)
            console.log("ERROR: given index: " + index + " out of range: " + indexToChild.length)
        return index >= 0 && index < indexToChild.length
    }

    implicitWidth: currentItem ? currentItem.implicitWidth : 0
    implicitHeight: currentItem ? currentItem.height : 0

    onCurrentIndexChanged: {
        if (!currentItem)
            return
        const previous = currentItem
        set(currentIndex)
        if (indexChangeSaves && currentItem !== previous)
            main.config.markChanged()
    }

    Component.onCompleted: {
        indexToChild = Array.from(children).map((child, index) => index)
        set(Math.max(0, currentIndex))
    }

    Connections {
        target: stack.controllingBar

        function onButtonMoved(from, to) {
            if (!stack.isValid(from) || !stack.isValid(to))
                return
            const order = stack.indexToChild.slice()
            order.splice(to, 0, order.splice(from, 1)[0])
            stack.indexToChild = order
        }
    }
}
