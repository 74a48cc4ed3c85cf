import QtQuick 2.15
import Buttons 1.0
import "../panels" as Panels
import "../pointer" as Pointer
import "../scanning" as Scanning
import "../widgets" as Widgets

// The button clicks when it is let go. With several kinds of click active, they are scanned first.
Panels.ActuatorMode {
    id: mode

    readonly property QtObject buttonFunction: panel.button ? panel.button.actuator : null

    component Choice: MouseButtonTarget { signal perform() }

    property list<MouseButtonTarget> choices: [
        Choice {
            identifier: 0; name: qsTr("Left click"); image: "image://gfx/iconmonstr-cursor-8.svg"
            onPerform: mouse.click(MouseActuator.ButtonLeft)
        },
        Choice {
            identifier: 1; name: qsTr("Double click"); image: "image://gfx/iconmonstr-cursor-9.svg"
            onPerform: mouse.doubleClick(mode.finishUnlessBusy)
        },
        Choice {
            identifier: 2; name: qsTr("Right click"); image: "image://gfx/rightClick.svg"
            onPerform: mouse.click(MouseActuator.ButtonRight)
        },
        Choice {
            identifier: 3; name: qsTr("Middle click"); image: "image://gfx/midleClick.svg"
            onPerform: mouse.longClick(MouseActuator.ButtonMiddle, 50, mode.finishUnlessBusy)
        },
        Choice {
            identifier: 4; name: qsTr("Hold"); image: "image://gfx/hold.svg"
            onPerform: mouse.hold()
        },
        Choice {
            identifier: 5; name: qsTr("Wheel up"); image: "image://gfx/wheelUp.svg"
            onPerform: mouse.turnWheel(mode.panel.value("wheel.amount"))
        },
        Choice {
            identifier: 6; name: qsTr("Wheel down"); image: "image://gfx/wheelDown.svg"
            onPerform: mouse.turnWheel(-mode.panel.value("wheel.amount"))
        },
        Choice {
            identifier: 7; name: qsTr("Clickable objects"); image: "image://gfx/iconmonstr-location-20.svg"
            onPerform: objects.start(mode.panel.value("stepping.objectFind"))
        }
    ]

    // A switch that is still held after choosing an object must not start another choice.
    function pressed(event) {
        if (event.repeat)
            return
        if (objects.running)
            objects.input(event)
        else if (!mouse.holding && !mouse.busy)
            choice.press(event, mouseButtonStepDialog, panel.actuator.steppingTargets)
    }

    function released(event) {
        if (event.repeat)
            return
        if (mouse.holding) {
            mouse.letGo()
            finishUnlessBusy()
        } else {
            choice.release(event)
        }
    }

    function carryOut(item) {
        item.perform()
        finishUnlessBusy()
    }

    function finishUnlessBusy() {
        if (!mouse.holding && !mouse.busy && !objects.running)
            panel.actuator.jobsDone()
    }

    // No further press will arrive here.
    function abandon() {
        const wasActing = mouse.holding || mouse.busy
        choice.cancel()
        mouse.finish()
        objects.cancel()
        if (wasActing)
            finishUnlessBusy()
    }

    name: "Press"
    title: qsTr("Press")
    onCurrentChanged: abandon()
    onButtonFunctionChanged: abandon()

    controls: Widgets.ColumnLayout {
        Widgets.ConfigSlider {
            store: mode.panel; key: "wheel.amount"
            text: qsTr("Wheel amnt"); from: 1; to: 40; fractionDigits: 0
            tooltipText: qsTr("Notches that the wheel turns at a time")
        }
        Panels.TargetList {
            targets: Array.from(mode.panel.actuator.targets)
            owner: mode.panel.actuator
            picturesEditable: false
            namesEditable: false
        }
        Pointer.ObjectFindSettingsPanel { store: mode.panel; key: "stepping.objectFind" }
    }

    MouseDriver { id: mouse }
    ObjectScan { id: objects; onEnded: mode.finishUnlessBusy() }

    Scanning.ChoiceClaim {
        id: choice

        button: mode.panel.button
        actuator: mode.panel.actuator
        speakSetting: "speakOnMouseStepping"
        actsOnRelease: true
        onOpened: actuator.lastUsed = -1
        onChosen: {
            actuator.lastUsed = item.identifier
            if (dialogLeaving.running)
                mouse.after(dialogLeaving.interval, () => mode.carryOut(item))
            else
                mode.carryOut(item)
        }
    }

    // A dialog takes a moment to leave the screen, and would catch a click meant for what lies under it.
    Timer {
        id: dialogLeaving

        readonly property bool dialogShown: mouseButtonStepDialog.visible || allInOneStepDialog.visible

        interval: 100
        onDialogShownChanged: restart()
    }

    Connections {
        target: mode.panel

        function onLoaded() {
            if (mode.panel.actuator.count() === 0)
                Array.from(mode.choices).forEach(target => mode.panel.actuator.addTarget(target))
            mode.panel.actuator.loadTargets(mode.panel.config.targets)
        }
    }

    Connections {
        target: inputListener

        function onListeningChanged() {
            if (!inputListener.listening)
                mode.abandon()
        }
    }

    Connections {
        target: window
        function onShutdownStarted() { mode.abandon() }
    }
}
