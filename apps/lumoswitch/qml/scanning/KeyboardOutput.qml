import QtQuick 2.15
import Buttons 1.0

// Sends what was chosen on the on-screen keyboard, once its window has had time to go away.
Item {
    id: output

    // The functions that a layout can name, as the settings of the window actuator.
    readonly property var functions: ({
        windowDesktop: windowOperation(WindowsActuator.WindowDesktop),
        windowMaximize: windowOperation(WindowsActuator.WindowMaximize),
        windowMinimize: windowOperation(WindowsActuator.WindowMinimize),
        windowRestore: windowOperation(WindowsActuator.WindowRestore),
        windowClose: windowOperation(WindowsActuator.WindowClose),
        windowCut: windowOperation(WindowsActuator.WindowCut),
        windowCopy: windowOperation(WindowsActuator.WindowCopy),
        windowPaste: windowOperation(WindowsActuator.WindowPaste),
        windowUndo: windowOperation(WindowsActuator.WindowUndo),
        windowRedo: windowOperation(WindowsActuator.WindowRedo),
        cursorSelectBack: cursorOperation(WindowsActuator.CursorSelectBack),
        cursorSelectForward: cursorOperation(WindowsActuator.CursorSelectForward),
        cursorSelectLine: cursorOperation(WindowsActuator.CursorSelectLine),
        cursorClearSelection: cursorOperation(WindowsActuator.CursorClearSelection)
    })
    property QtObject keyActuator: KeyActuator { mode: KeyActuator.ModeUnicode }
    property QtObject windowActuator: WindowsActuator {}

    function windowOperation(kind) {
        return { type: WindowsActuator.Window, windowType: kind }
    }

    function cursorOperation(kind) {
        return { type: WindowsActuator.Cursor, cursorType: kind }
    }

    function type(text) {
        delay.add(() => {
            for (let unit = 0; unit < text.length; ++unit) {
                keyActuator.code = text.charCodeAt(unit)
                keyActuator.press()
                keyActuator.release()
            }
        })
    }

    function run(name) {
        if (!functions.hasOwnProperty(name)) {
            console.log("Function " + name + " not found")
            return
        }
        delay.add(() => {
            Object.assign(windowActuator, functions[name])
            windowActuator.press()
            windowActuator.release()
        })
    }

    visible: false

    Timer {
        id: delay

        property var jobs: []

        function add(job) {
            jobs.push(job)
            restart()
        }

        interval: 200
        onTriggered: jobs.splice(0).forEach(job => job())
    }
}
