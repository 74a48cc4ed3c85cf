import QtQuick 2.15
import Eldat 1.0

// The keys of radio transmitters, polled for as long as one of them can change.
EldatButtonSet {
    id: set

    readonly property bool connected: device !== null && device.connected

    readonly property Timer refreshTimer: Timer {
        interval: 25
        repeat: true
        onTriggered: {
            set.refresh()
            running = set.connected || set.isHolding()
        }
    }

    onConnectedChanged: refreshTimer.start()
}
