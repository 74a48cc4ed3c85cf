import QtQuick 2.15

// What a dwell action can do.
ListModel {
    function getElementByClickType(targetClickType) {
        if (targetClickType === "NewAction")
            return { name: qsTr("New action"), image: "image://gfx/newActionIcon.svg;50x50", clickType: "NewAction" }
        for (let index = 0; index < count; ++index) {
            if (get(index).clickType === targetClickType)
                return get(index)
        }
        return { name: "NOT_FOUND" }
    }

    ListElement { clickType: "Left"; name: qsTr("Left"); image: "image://gfx/iconmonstr-cursor-8.svg" }
    ListElement { clickType: "Middle"; name: qsTr("Middle"); image: "image://gfx/midleClick.svg" }
    ListElement { clickType: "Right"; name: qsTr("Right"); image: "image://gfx/rightClick.svg" }
    ListElement { clickType: "Double"; name: qsTr("Double"); image: "image://gfx/iconmonstr-cursor-9.svg" }
    ListElement { clickType: "Drag"; name: qsTr("Drag"); image: "image://gfx/holdNew.svg" }
    ListElement { clickType: "ScrollUp"; name: qsTr("Scroll up"); image: "image://gfx/nuoletYlos2.svg" }
    ListElement { clickType: "ScrollDown"; name: qsTr("Scroll down"); image: "image://gfx/nuoletAlas2.svg" }
    ListElement { clickType: "Sleep"; name: qsTr("Sleep"); image: "image://gfx/sleep.svg" }
    ListElement { clickType: "AltTab"; name: qsTr("Switch program"); image: "image://gfx/altTab.svg" }
    ListElement {
        clickType: "DefaultLeftToggle"; name: qsTr("Toggle default click"); image: "image://gfx/noClickLock.svg"
    }
    ListElement {
        clickType: "OpenFullscreen"; name: qsTr("Open full screen"); image: "image://gfx/iconmonstr-keyboard-10.svg"
    }
    ListElement { clickType: "Hotkey"; name: qsTr("Hotkey"); image: "image://gfx/commandLogo.svg" }
    ListElement { clickType: "Center"; name: qsTr("Center cursor"); image: "image://gfx/centerIcon.svg" }
}
