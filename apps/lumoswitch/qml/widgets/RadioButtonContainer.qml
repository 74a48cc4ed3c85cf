import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0

// A captioned group of radio buttons, of which the one at `currentIndex` is checked.
ColumnLayout {
    id: container

    default property alias buttons: grid.data
    property bool vertical: false
    property bool showFrame: true
    property int currentIndex: 0
    property alias text: heading.text

    // The user chose the button at `index`.
    signal activated(int index)

    function radioButtons() {
        return Array.from(grid.children).filter(child => child.checkable)
    }

    function showCurrent() {
        radioButtons().forEach((button, index) => button.checked = index === currentIndex)
    }

    function choose(index) {
        activated(index)
        // Where the handler has fed the choice back through a binding, that binding is kept.
        if (currentIndex !== index)
            currentIndex = index
    }

    spacing: UINative.scaleY(3)
    onCurrentIndexChanged: showCurrent()
    Component.onCompleted: {
        radioButtons().forEach((button, index) => button.toggled.connect(() => choose(index)))
        showCurrent()
    }

    SettingsCaption { id: heading; visible: text !== ""; topPadding: UINative.scaleY(6) }

    Rectangle {
        implicitWidth: grid.implicitWidth + 2 * grid.x
        implicitHeight: grid.implicitHeight + 2 * grid.y
        color: "transparent"
        radius: UINative.scaleX(3)
        border.color: "lightgray"
        border.width: container.showFrame ? 1 : 0

        GridLayout {
            id: grid
            x: container.showFrame ? UINative.scaleX(4) : 0
            y: container.showFrame ? UINative.scaleY(2) : 0
            flow: container.vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
            columnSpacing: UINative.scaleX(5)
            rowSpacing: UINative.scaleY(5)
        }
    }
}
