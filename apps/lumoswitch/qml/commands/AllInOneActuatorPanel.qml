import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import "../panels" as Panels
import "../widgets" as Widgets

// One button for all of its other functions. The chosen one gets the presses until it reports that it is done.
CommandPanel {
    id: panel

    // The actuator of that function, or null.
    property QtObject currentTarget: null
    // The switch may still be down from finishing a function. Its repeats must not start the next one.
    property bool justFinished: false

    title: qsTr("All in one")
    tooltipText: qsTr("All-in-one")
    icon: "qrc:/gfx/allInOne.svg"
    functionNumber: 8
    settingsKey: "allInOneActuator"
    choice { speakSetting: "speakOnAllInOne"; actsOnRelease: true }

    actuator: SystemDefinedActuator {
        identifier: "AllInOneActuator"
        allowExternalTargeting: false

        onPressed: {
            if (event.repeat && panel.justFinished)
                return
            panel.justFinished = false
            if (!panel.currentTarget) {
                panel.offer(event, allInOneStepDialog)
                return
            }
            console.log("Routing press to actuator " + panel.currentTarget)
            panel.currentTarget.pressed(event)
        }

        // The release of the press that finished a function finds nothing chosen, and so does nothing.
        onReleased: {
            if (!panel.currentTarget) {
                panel.choice.release(event)
            } else if (!event.repeat) {
                console.log("Routing release to " + panel.currentTarget)
                panel.currentTarget.released(event)
            }
        }
    }

    targets: [
        AllInOneTarget {
            targetId: 0; defaultName: qsTr("Keyboard"); defaultImage: "image://gfx/iconmonstr-keyboard-10.svg"
        },
        AllInOneTarget { targetId: 1; defaultName: qsTr("Mouse"); defaultImage: "image://gfx/iconmonstr-mouse-8.svg" },
        AllInOneTarget { targetId: 2; defaultName: qsTr("Text"); defaultImage: "image://gfx/iconmonstr-text-3.svg" },
        AllInOneTarget { targetId: 7; defaultName: qsTr("Hotkey"); defaultImage: "image://gfx/commandLogo.svg" },
        AllInOneTarget {
            targetId: 3; defaultName: qsTr("Favorite"); defaultImage: "image://gfx/iconmonstr-computer-8.svg"
        },
        AllInOneTarget {
            targetId: 4; defaultName: qsTr("Device"); defaultImage: "image://gfx/iconmonstr-light-bulb-2.svg"
        },
        AllInOneTarget {
            targetId: 5; defaultName: qsTr("Communication"); defaultImage: "image://gfx/030090-audio.svg"
        },
        AllInOneTarget { targetId: 6; defaultName: qsTr("Alarm"); defaultImage: "image://gfx/060020-bell.svg" },
        AllInOneTarget {
            targetId: 8; functionNumber: 9
            defaultName: qsTr("Meta"); defaultImage: "image://gfx/iconmonstr-gear-9.svg"
        }
    ]

    onPerform: {
        const chosen = sibling(target.functionNumber)
        if (!chosen) {
            console.log("Got an unknown, " + target.targetId)
            return
        }
        currentTarget = chosen.actuator
        tap.type = ButtonEvent.TypePressed
        chosen.actuator.pressed(tap)
        tap.type = ButtonEvent.TypeReleased
        chosen.actuator.released(tap)
    }

    controls: Panels.TargetList {
        id: list

        targets: Array.from(panel.actuator.targets)
        owner: panel.actuator
        onPictureChosen: target.setPicture(image)
        onNameEdited: target.rename(name)

        settings: RowLayout {
            Widgets.Button {
                text: qsTr("Clear picture")
                Layout.fillWidth: true
                onClicked: panel.edit(list.openTarget, { image: list.openTarget.defaultImage, imageIsDefault: true })
            }

            Widgets.Button {
                text: qsTr("Clear name")
                Layout.fillWidth: true
                onClicked: panel.edit(list.openTarget, { name: list.openTarget.defaultName, nameIsDefault: true })
            }
        }
    }

    ButtonEvent { id: tap; button: panel.button }

    Connections {
        target: panel.currentTarget

        function onJobsDone() {
            panel.currentTarget = null
            panel.justFinished = true
        }
    }

    // After sleep the communicator comes back without being chosen, and only this button can scan it.
    Connections {
        target: fullScreenGrid
        enabled: panel.button !== null && panel.button.actuator === panel.actuator

        function onOwnerChanged() {
            if (fullScreenGrid.owner && fullScreenGrid.owner.button === panel.button)
                panel.currentTarget = fullScreenGrid.owner.actuator
        }
    }
}
