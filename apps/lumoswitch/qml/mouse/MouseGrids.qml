import QtQuick 2.15
import Buttons 1.0

// The grids of the mouse window, and what choosing each cell does.
QtObject {
    id: grids

    readonly property MouseDriver mouse: mouseSteppingWindow.actuator

    component Group: MouseSteppingGridItem {
        property MouseGrid grid
        onSelected: mouseSteppingWindow.scan(grid)
    }

    component Arrow: MouseSteppingGridItem {
        property int rightwards: 0
        property int upwards: 0
        onSelected: mouseSteppingWindow.movePointer(this, upwards !== 0)
        onMove: mouseSteppingWindow.actuator.moveBy(steps * rightwards, steps * upwards)
    }

    component Wheel: MouseSteppingGridItem {
        property int notches
        onSelected: mouseSteppingWindow.turnWheel(this)
        onMove: mouseSteppingWindow.actuator.turnWheel(steps * notches)
    }

    component Click: MouseSteppingGridItem {
        property int button
        onSelected: mouseSteppingWindow.actuator.click(button)
    }

    component Edit: MouseSteppingGridItem {
        property int command
        onSelected: mouseSteppingWindow.edit(command)
    }

    component Command: MouseSteppingGridItem {
        property int command
        onSelected: mouseSteppingWindow.actuator.operate(command)
    }

    readonly property MouseGrid mouseModel: MouseGrid {
        columns: 3

        Group { caption: qsTr("Button click"); image: "iconmonstr-mouse-8"; grid: grids.buttonModel }
        Arrow { caption: qsTr("Move up"); image: "arrowUp"; upwards: 1 }
        Group { caption: qsTr("Wheel"); image: "wheel"; grid: grids.wheelModel }

        Arrow { caption: qsTr("Move left"); image: "arrowLeft"; rightwards: -1 }
        Group { caption: qsTr("Additional functions"); image: "more"; grid: grids.additionalFunctionsModel }
        Arrow { caption: qsTr("Move right"); image: "arrowRight"; rightwards: 1 }

        MouseSteppingGridItem {
            caption: qsTr("Clickable objects"); image: "iconmonstr-location-20"
            onSelected: mouseSteppingWindow.findObjects()
        }
        Arrow { caption: qsTr("Move down"); image: "arrowDown"; upwards: -1 }
        Group { caption: qsTr("Window under cursor"); image: "windowUnderCursor"; grid: grids.windowUnderCursorModel }
    }

    readonly property MouseGrid buttonModel: MouseGrid {
        Click { caption: qsTr("Single left click"); image: "iconmonstr-cursor-8"; button: MouseActuator.ButtonLeft }
        MouseSteppingGridItem {
            caption: qsTr("Double left click"); image: "iconmonstr-cursor-9"
            onSelected: grids.mouse.doubleClick()
        }
        Click { caption: qsTr("Single right click"); image: "rightClick"; button: MouseActuator.ButtonRight }
        Click { caption: qsTr("Middle click"); image: "midleClick"; button: MouseActuator.ButtonMiddle }
        MouseSteppingGridItem { caption: qsTr("Press and hold"); image: "hold"; onSelected: grids.mouse.hold() }
    }

    readonly property MouseGrid wheelModel: MouseGrid {
        Wheel { caption: qsTr("Back"); image: "wheelDown"; notches: -1 }
        Wheel { caption: qsTr("Forward"); image: "wheelUp"; notches: 1 }
    }

    readonly property MouseGrid additionalFunctionsModel: MouseGrid {
        Edit { caption: qsTr("Cut"); image: "iconmonstr-cut-1"; command: MouseActuator.WindowCut }
        Edit { caption: qsTr("Copy"); image: "iconmonstr-copy-13"; command: MouseActuator.WindowCopy }
        Edit { caption: qsTr("Paste"); image: "iconmonstr-clipboard-4"; command: MouseActuator.WindowPaste }
        Edit { caption: qsTr("Undo"); image: "iconmonstr-undo-4"; command: MouseActuator.WindowUndo }
        Edit { caption: qsTr("Redo"); image: "040050-redo"; command: MouseActuator.WindowRedo }
    }

    readonly property MouseGrid windowUnderCursorModel: MouseGrid {
        columns: 3

        Command {
            caption: qsTr("Toggle desktop"); image: "iconmonstr-windows-os-3"; command: MouseActuator.WindowDesktop
        }
        Command { caption: qsTr("Bring to front"); image: "bringToFront"; command: MouseActuator.WindowShow }
        Command { caption: qsTr("Minimize"); image: "minimize"; command: MouseActuator.WindowMinimize }

        Command { caption: qsTr("Maximize"); image: "maximize"; command: MouseActuator.WindowMaximize }
        Command { caption: qsTr("Restore"); image: "restore"; command: MouseActuator.WindowRestore }
        Command { caption: qsTr("Close"); image: "closeWindow"; command: MouseActuator.WindowClose }
    }

    readonly property MouseGrid pressAndHoldModel: MouseGrid {
        columns: 3

        MouseSteppingGridItem { caption: qsTr("Release button"); image: "release"; onSelected: grids.mouse.letGo() }
        Arrow { caption: qsTr("Move up"); image: "arrowUp"; upwards: 1 }
        Group { caption: qsTr("Wheel"); image: "wheel"; grid: grids.wheelModel }

        Arrow { caption: qsTr("Move left"); image: "arrowLeft"; rightwards: -1 }
        MouseSteppingGridItem {}
        Arrow { caption: qsTr("Move right"); image: "arrowRight"; rightwards: 1 }

        Edit { caption: qsTr("Cut"); image: "iconmonstr-cut-1"; command: MouseActuator.WindowCut }
        Arrow { caption: qsTr("Move down"); image: "arrowDown"; upwards: -1 }
        Edit { caption: qsTr("Copy"); image: "iconmonstr-copy-13"; command: MouseActuator.WindowCopy }
    }
}
