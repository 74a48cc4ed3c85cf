import QtQuick 2.15
import "contrast.js" as Contrast

// A cell of a scanning grid. It draws the highlight that the scanning sets through its flags.
Item {
    id: cell

    // The cell's layout node; scanning speaks its `speech` or else its `name`.
    property var layout: null
    property bool fullScreen: false
    property bool disabledInCommunicator: false

    // In the highlighted column or row.
    property bool targeted: false
    // In the chosen column, but not the cell that a press would select.
    property bool targetLocked: false
    // The grid's current cell; set by the view.
    property bool current: false
    // The communicator's own scanning.
    property bool fsTargeted: false
    property bool fsTargetLocked: false
    property bool fsSelected: false
    // A mouse button is down on it.
    property bool buttonPressed: false

    readonly property color themeFill: fullScreen ? interfaceConfig.fsFillColor
                                                  : interfaceConfig.fillColor
    readonly property color targetedFill: fullScreen ? interfaceConfig.fsTargetedFill
                                                     : interfaceConfig.targetedFill
    // The background while nothing highlights the cell.
    property color fillColor: layout && layout.color ? layout.color : themeFill
    // For captions and pictures, on whatever the background is just now.
    readonly property color themeTextColor: Contrast.legible(
            fullScreen ? interfaceConfig.fsTextColor : interfaceConfig.textColor, background.color)
    readonly property alias background: background

    signal stepped(var item)
    signal selected(var item, bool alternative, bool timeout)

    Accessible.role: Accessible.Button
    Accessible.selected: targeted || fsTargeted || fsTargetLocked
    Accessible.focused: (targeted && current) || fsTargeted

    Rectangle {
        id: background

        anchors.fill: parent
        radius: 5
        color: cell.fillColor
        border.color: interfaceConfig.targeted
        border.width: 0
    }

    states: [
        State {
            name: "targeted"
            when: cell.targeted && !cell.targetLocked
            PropertyChanges {
                target: background
                border.width: 5
                color: cell.current ? cell.targetedFill : cell.fillColor
            }
        },
        State {
            name: "locked"
            when: cell.targeted
            PropertyChanges {
                target: background
                border.width: 5
                border.color: interfaceConfig.stepping.target.locked.border
                color: interfaceConfig.lockFill
            }
        },
        State {
            name: "fsTargetedState"
            when: cell.fsTargeted
            PropertyChanges { target: background; color: interfaceConfig.fsTargetedFill }
        },
        State {
            name: "fsTargetLockedState"
            when: cell.fsTargetLocked
            PropertyChanges { target: background; color: interfaceConfig.fsLockFill }
        },
        State {
            name: "buttonPressedState"
            when: cell.buttonPressed
            PropertyChanges { target: background; color: cell.targetedFill }
        },
        State {
            name: "fsSelectedState"
            when: cell.fsSelected
            PropertyChanges { target: background; color: interfaceConfig.fsTargetedFill }
        }
    ]

    transitions: [
        Transition {
            to: "buttonPressedState"
            ColorAnimation { duration: 50 }
        },
        // Even the briefest click is seen: the colour first gets all the way there.
        Transition {
            from: "buttonPressedState"
            SequentialAnimation {
                ColorAnimation { target: background; to: cell.targetedFill; duration: 50 }
                ColorAnimation { duration: 150 }
            }
        },
        Transition {
            ColorAnimation { duration: 150 }
        }
    ]
}
