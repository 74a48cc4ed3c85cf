import QtQuick 2.15
import Buttons 1.0

// The keyboard and mouse hooks, as the settings allow them. Says aloud when it stops or starts listening.
InputListener {
    allowKeyboardListening: main.config.root.listenKeyboard
    allowMouseListening: main.config.root.listenMouse

    onListeningChanged: sapi.text = listening ? qsTr("Started listening input") : qsTr("Stopped listening input")
    Component.onCompleted: hookInputListeners()
}
