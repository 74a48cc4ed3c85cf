import QtQuick 2.15
import Buttons 1.0
import "../mouse" as Mouse
import "../panels" as Panels
import "../widgets" as Widgets

// Commands to the program itself.
CommandPanel {
    id: panel

    function centerPointer() {
        const center = virtualDesktopAproximate.centerToScreen(mouse.getCrusorPosition())
        if (center.succes)
            mouse.moveTo(center.x, center.y)
    }

    title: qsTr("Meta commands")
    tooltipText: qsTr("Commands for switch itself")
    icon: "qrc:/gfx/iconmonstr-gear-9.svg"
    functionNumber: 9
    settingsKey: "metaActuator"
    choice.speakSetting: "speakOnMeta"

    actuator: SystemDefinedActuator {
        identifier: "metaActuator"
        onPressed:
            panel.offer(event, switchContainer.checkFullscreen() ? fullScreenGrid.imageStep : metaActuatorStepDialog)
        onExecuteExternal: panel.carryOut(getWithTargetId(givenId))
    }

    targets: [
        MetaTarget {
            targetId: 0
            name: qsTr("Pause noise switch"); image: "image://gfx/microphoneMute.svg"
            alternateName: qsTr("Resume using noise switch"); alternateImage: "image://gfx/iconmonstr-microphone-5.svg"
            inForce: nr.noiseRecPaused
            onSwitched: nr.noiseRecPaused = state
        },
        MetaTarget {
            targetId: 1
            name: qsTr("Resume input listening"); image: "image://gfx/keyboardMouse.svg"
            alternateName: qsTr("Pause input listening"); alternateImage: "image://gfx/noKeyboardMouse.svg"
            inForce: inputListener.listening
            onSwitched: inputListener.setListen(state)
        },
        MetaTarget {
            targetId: 2
            name: qsTr("Mute program audio"); image: "image://gfx/iconmonstr-audio-12.svg"
            alternateName: qsTr("Unmute program audio"); alternateImage: "image://gfx/030090-audio.svg"
            inForce: sapi.muteProgramVoice
            onSwitched: sapi.muteProgramVoice = state
        },
        MetaTarget {
            targetId: 3
            name: qsTr("Put auto clicker to sleep"); image: "image://gfx/sleep.svg"
            alternateName: qsTr("Wake auto clicker"); alternateImage: "image://gfx/050000-alarm.svg"
            inForce: (switchContainer.checkFullscreen() ? fullScreenGrid : tabWin).dwellSleeping
            onSwitched: {
                tabWin.putToSleep(state)
                fullScreenGrid.putToSleep(state)
            }
        },
        MetaTarget {
            targetId: 4
            name: qsTr("Center mouse"); image: "image://gfx/centerIcon.svg"
            alternateName: qsTr("Center mouse")
            onSwitched: panel.centerPointer()
        }
    ]

    onPerform: {
        const state = target.toggle()
        switchContainer.metaFunctionToggled(state, target.targetId)
        actuator.jobsDone()
        target.switched(state)
    }

    controls: Panels.TargetList {
        id: list

        targets: Array.from(panel.actuator.targets)
        owner: panel.actuator
        picturesEditable: false
        namesEditable: false

        settings: Widgets.CommandLineCommandRow {
            captionText: qsTr("Use this")
            executeText: panel.commandFor(list.openTarget.targetId)
        }
    }

    Mouse.MouseDriver { id: mouse }
}
