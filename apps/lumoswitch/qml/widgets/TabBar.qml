import QtQuick 2.15
import QtQuick.Templates 2.15 as T

T.TabBar {
    id: control

    signal buttonMoved(var from, var to)

    function moveTabButton(from, to) {
        buttonMoved(from, to)
        moveItem(from, to)
    }

    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    spacing: 0

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        spacing: control.spacing
        orientation: ListView.Horizontal
        interactive: false
        highlightMoveDuration: 0
    }
}
