import QtQuick 2.15
import UINative 1.0
import "../pointer/objectfind.js" as ObjectFind
import "../scanning" as Scanning
import "movement.js" as Phases

// Drives the mouse with one switch, through a scanned grid of moves, clicks and commands.
//
// Its owner emits `pressed` on `actuator`, and stays the owner until the chosen job is done: also while the window is
// hidden for a movement, a drag or the scanning of objects. Taking the owner away ends whatever is going on.
Scanning.ScanningWindow {
    id: mouseWindow

    property var config: ({
        stepping: { delay: 1500, firstStepDelay: 300, repeats: 1 },
        fontSize: 20,
        slowSpeed: 30,
        fastSpeed: 50,
        acceleration: 0.5,
        wheelDelay: 500,
        objectFind: ObjectFind.defaults
    })
    readonly property MouseDriver actuator: MouseDriver { onPressed: d.route(event) }
    readonly property bool draging: actuator.holding
    readonly property alias stepping: stepping

    signal objectSteppingDone()

    function configure(settings) {
        config = main.cloneAndMerge(config, settings)
        stepping.configure(main.cloneAndMerge(config.stepping,
                                              { speak: main.config.root.speakOnMouseStepping === true }))
    }

    function setModel(grid) {
        d.captions = grid.cells().map(cell => cell.caption)
        caption.text = ""
        view.show(grid, grid.layout())
    }

    // What the cells do.

    function scan(grid) {
        setModel(grid)
        stepping.restart()
    }

    function movePointer(cell, vertically) {
        d.showGuides(!vertically, vertically)
        movement.start(cell, Phases.pointerPhases(config))
    }

    function turnWheel(cell) {
        movement.start(cell, Phases.wheelPhases(config))
    }

    // The command waits for the window to be gone, and ends a drag.
    function edit(command) {
        actuator.after(200, () => actuator.operate(command), draging ? () => { owner = null } : null)
    }

    function findObjects() {
        objects.start(config.objectFind)
    }

    title: qsTr("Mouse scanning")
    // The pointer may well rest under the window. X11 lets input through only where no window manager frames it.
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
           | Qt.WindowTransparentForInput | Qt.X11BypassWindowManagerHint
    freeWhenHidden: false

    onOwnerChanged: {
        if (!owner)
            d.abandon()
    }

    body: Item {
        implicitWidth: Math.max(view.implicitWidth, captions.room.width)
        implicitHeight: bar.y + bar.height

        Scanning.KeyboardGridElement { id: view; anchors.horizontalCenter: parent.horizontalCenter }

        Scanning.ScanningText {
            id: caption

            y: view.height
            width: parent.implicitWidth
            height: captions.room.height
            font: captions.font
            horizontalAlignment: Text.AlignHCenter
        }

        Scanning.StepProgress {
            id: bar

            y: caption.y + caption.height
            width: parent.implicitWidth
            height: UINative.scaleY(25)
            progress: stepping.timer.progress
        }
    }

    QtObject {
        id: d

        property var captions: []

        function route(event) {
            if (event.repeat)
                return
            if (movement.running)
                movement.press()
            else if (objects.running)
                objects.input(event)
            else if (mouseWindow.visible)
                stepping.input(event)
            else if (!(mouseWindow.draging && mouseWindow.actuator.busy))
                open()
        }

        function open() {
            grids.active = true
            mouseWindow.scan(mouseWindow.draging ? grids.item.pressAndHoldModel : grids.item.mouseModel)
            mouseWindow.popup()
        }

        function showGuides(horizontally, vertically) {
            tabWin.horizontalMove = horizontally
            tabWin.verticalMove = vertically
        }

        function finishUnlessBusy() {
            if (!mouseWindow.draging && !movement.running && !objects.running)
                mouseWindow.owner = null
        }

        function abandon() {
            mouseWindow.hide()
            stepping.stop()
            movement.stop()
            showGuides(false, false)
            objects.cancel()
            mouseWindow.actuator.letGo()
        }
    }

    Loader { id: grids; active: false; source: "MouseGrids.qml" }

    Scanning.TextRuler {
        id: captions

        readonly property size room: extent(d.captions)

        font.pointSize: mouseWindow.config.fontSize
    }

    Scanning.GridStepping {
        id: stepping

        grid: view
        onStepped: caption.text = pointsAtCell() ? item.caption : ""
        onFinished: {
            mouseWindow.hide()
            d.finishUnlessBusy()
        }
    }

    Movement {
        id: movement

        onFinished: {
            d.showGuides(false, false)
            d.finishUnlessBusy()
        }
    }

    ObjectScan {
        id: objects

        onEnded: {
            mouseWindow.objectSteppingDone()
            mouseWindow.owner = null
        }
    }

    // The press that would stop a movement or end a drag may never come now.
    Connections {
        target: inputListener

        function onListeningChanged() {
            if (!inputListener.listening)
                mouseWindow.close()
        }
    }

    Connections {
        target: window
        function onShutdownStarted() { mouseWindow.close() }
    }
}
