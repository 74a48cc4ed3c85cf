import QtQuick 2.15
import QtQuick.Window 2.15
import UINative 1.0

BaseWindow {
    id: contentWindow

    signal fullScreen()

    minimumWidth: UINative.scaleX(400)
    minimumHeight: UINative.scaleY(400)
    color: "white"
    contentHolder.anchors.margins: 10

    onVisibilityChanged: {
        if (contentWindow.visibility === Window.FullScreen)
            fullScreen()
    }
}
