import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import UINative 1.0

// Scrolls its content vertically, and follows the keyboard's focus. Give the content `availableWidth`.
Flickable {
    id: area

    readonly property alias scrollBar: bar
    readonly property real availableWidth: width - bar.width - UINative.scaleX(6)
    readonly property Item focusItem: Window.activeFocusItem

    function reveal(item) {
        const top = contentItem.mapFromItem(item, 0, 0).y
        contentY = Math.min(top, Math.max(contentY, top + item.height + bottomMargin - height))
    }

    function holds(item) {
        return item !== null && (item === contentItem || holds(item.parent))
    }

    contentWidth: width
    contentHeight: Math.max(0, ...Array.from(contentItem.children).map(child => child.y + child.height))
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    pixelAligned: true
    T.ScrollBar.vertical: ScrollBar { id: bar }

    onFocusItemChanged: {
        if (holds(focusItem) && [Qt.TabFocusReason, Qt.BacktabFocusReason].includes(focusItem.focusReason))
            reveal(focusItem)
    }

    // A flickable takes the wheel for a flick, and a slowly turned one then moves it by only a few pixels.
    MouseArea {
        parent: area
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.NoButton
        onWheel: {
            const distance = wheel.angleDelta.y / 120 * 2 * interfaceConfig.controlHeight
            const end = Math.max(0, area.contentHeight + area.bottomMargin - area.height)
            const before = area.contentY
            area.contentY = Math.max(0, Math.min(Math.round(before - distance), end))
            wheel.accepted = area.contentY !== before
        }
    }
}
