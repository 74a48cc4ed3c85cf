import QtQuick 2.15
import QtQuick.Window 2.15
import UINative 1.0

// The frameless window, always on top, of everything that is scanned.
BaseWindow {
    id: popupWindow

    property bool fullScreen: false
    property real controlMargins: 5
    property bool debugMode: false
    // The distance from the window's edges to its content.
    readonly property real horizontalInset: controlMargins + UINative.scaleX(controlMargins)
    readonly property real verticalInset: controlMargins + UINative.scaleY(controlMargins)
    property color backgroundColor: fullScreen ? interfaceConfig.fsWindowBG : interfaceConfig.windowBG

    function popup() {
        if (fullScreen)
            coverScreen()
        else
            show()
        raise()
    }

    // Window managers do not resize a window of this type for full screen, so it takes the geometry itself.
    function coverScreen() {
        setGeometry(screen.virtualX, screen.virtualY, screen.width, screen.height)
        showFullScreen()
    }

    // The delay lets a resize of the window reach its children first.
    function delayedRelayout() {
        relayoutDelay.start()
    }

    function relayout() {}

    flags: Qt.SplashScreen | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "transparent"
    contentHolder.anchors {
        leftMargin: horizontalInset
        rightMargin: horizontalInset
        topMargin: verticalInset
        bottomMargin: verticalInset
    }

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: popupWindow.fullScreen ? 0 : 13
        color: popupWindow.backgroundColor
        border.color: "#cccccc"
        border.width: popupWindow.fullScreen ? 0 : 8
    }

    onVisibleChanged: {
        if (visible && fullScreen && popupWindow.visibility !== Window.FullScreen)
            coverScreen()
    }

    Timer { id: relayoutDelay; interval: 2; onTriggered: popupWindow.relayout() }
}
