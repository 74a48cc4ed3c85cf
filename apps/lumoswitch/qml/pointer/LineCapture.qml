import QtQuick 2.15
import Buttons 1.0

// Copies the line at the caret of the program in front, and leaves the clipboard as it was.
Item {
    id: capture

    readonly property bool busy: copyWait.running
    readonly property alias cman: cman

    signal captured(string text)

    function start() {
        if (busy)
            return
        cman.storeClipBoard()
        selectLine.press()
        copy.press()
        copyWait.waited = 0
        copyWait.start()
    }

    ClippboardManipulator { id: cman }
    WindowsActuator { id: selectLine; type: WindowsActuator.Cursor; cursorType: WindowsActuator.CursorSelectLine }
    WindowsActuator { id: copy; type: WindowsActuator.Window; windowType: WindowsActuator.WindowCopy }

    Timer {
        id: copyWait

        // A slow program's copy would land on the restored clipboard, so it is given a little longer.
        readonly property int longestWait: 300
        property int waited: 0

        interval: 50
        repeat: true
        onTriggered: {
            waited += interval
            if (waited < longestWait && !cman.hasSelection())
                return
            stop()
            capture.captured(cman.getSelection())
        }
    }
}
