import QtQuick 2.15
import Shutdown 1.0

// Takes the commands that later starts of the program leave for this one.
ExternalCommandListener {
    id: listener

    readonly property Timer externalExecuteMemoryListener: Timer {
        interval: 100
        repeat: true
        onTriggered: {
            while (listener.checkMemory())
                console.log("Recived external command")
        }
    }

    Component.onCompleted: {
        const connected = initialiseMemory()
        externalExecuteMemoryListener.running = connected
        console.log(connected ? "Connection to external execute memory succesfully"
                              : "Error: failed to connect to externalExecute")
    }
}
