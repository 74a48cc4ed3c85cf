import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../widgets" as Widgets

// A function with several modes, its ActuatorMode children, of which the user chooses one.
ActuatorPanel {
    id: modal

    // The setting that holds the name of the chosen mode.
    property string modeKey
    readonly property var modes: Array.from(children).filter(child => child instanceof ActuatorMode)
    readonly property int modeIndex: Math.max(0, modes.findIndex(mode => mode.current))
    readonly property ActuatorMode mode: modes[modeIndex]

    onLoaded: store(modeKey, mode.name)

    controls: Widgets.ColumnLayout {
        Widgets.RadioButtonContainer {
            currentIndex: modal.modeIndex
            onActivated: modal.set(modal.modeKey, modal.modes[index].name)

            Repeater {
                model: modal.modes

                Widgets.RadioButton {
                    required property int index
                    text: modal.modes[index].title
                }
            }
        }

        Loader {
            sourceComponent: modal.mode.controls
            Layout.fillWidth: true
        }
    }

    Connections {
        target: modal.actuator

        function onPressed(event) {
            if (modal.mode.pressed)
                modal.mode.pressed(event)
            else
                modal.actuator.press()
        }

        function onReleased(event) {
            if (modal.mode.released)
                modal.mode.released(event)
            else
                modal.actuator.release()
        }
    }
}
