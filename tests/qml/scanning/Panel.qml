import QtQuick 2.15
import Buttons 1.0
import "qrc:/qml/scanning"

// As much of an actuator panel as its claims need. `log` is what has happened to it.
Item {
    id: panel

    property var log: []
    property QtObject button: ButtonModel { actuator: panel.actuator }
    property QtObject actuator: Actuator { onJobsDone: panel.log.push("done") }
    readonly property alias choice: choice
    readonly property alias keyboard: keyboard

    function pressEvent(repeat) {
        return { type: ButtonEvent.TypePressed, repeat: !!repeat }
    }

    function releaseEvent(duration, repeat) {
        return { type: ButtonEvent.TypeReleased, repeat: !!repeat, duration: duration || 0 }
    }

    ChoiceClaim {
        id: choice

        button: panel.button
        actuator: panel.actuator
        speakSetting: "speakOnFavorite"
        onChosen: panel.log.push(item.name)
    }

    KeyboardClaim {
        id: keyboard

        button: panel.button
        actuator: panel.actuator
    }
}
