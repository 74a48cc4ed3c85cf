import QtQuick 2.15
import UINative 1.0
import "../widgets" as Widgets

// A shared scanning window: centred on the screen, as large as its `body` needs, and free again
// as soon as it is hidden.
//
// It never takes the focus. What is chosen in it is typed into the program that the user is
// working in, and no keystroke must get lost while the focus is on its way back there.
Widgets.PopupWindow {
    id: scanningWindow

    // Whoever has claimed the window, or null. See WindowClaim.
    property QtObject owner
    // Without this, only close() frees the window.
    property bool freeWhenHidden: true
    property Item body
    property size margins: Qt.size(UINative.scaleX(20), UINative.scaleY(20))
    readonly property size wantedSize: Qt.size(Math.ceil(body.implicitWidth) + 2 * margins.width,
                                               Math.ceil(body.implicitHeight) + 2 * margins.height)

    // All in one request: set one by one, each value would undo the one still on its way.
    function place() {
        if (!visible)
            return
        setGeometry(screen.virtualX + Math.round((screen.width - wantedSize.width) / 2),
                    screen.virtualY + Math.round((screen.height - wantedSize.height) / 2),
                    wantedSize.width, wantedSize.height)
    }

    // Hides the window but keeps its native counterpart, so that it is back without a wait.
    function close() {
        if (visible)
            closing(null)
        hide()
        owner = null
    }

    flags: Qt.SplashScreen | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
           | Qt.WindowDoesNotAcceptFocus

    onWantedSizeChanged: Qt.callLater(place)
    onVisibleChanged: {
        if (visible)
            place()
        else if (freeWhenHidden)
            owner = null
    }

    Item {
        x: scanningWindow.margins.width
        y: scanningWindow.margins.height
        width: scanningWindow.body.implicitWidth
        height: scanningWindow.body.implicitHeight
        children: scanningWindow.body
    }
}
