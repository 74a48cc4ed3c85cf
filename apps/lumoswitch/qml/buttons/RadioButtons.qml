import QtQuick 2.15
import Buttons 1.0
import Eldat 1.0

// The keys of radio transmitters, polled for as long as one of them can change.
EldatButtonSet {
    id: set

    readonly property bool connected: device !== null && device.connected

    readonly property SystemTimer refreshTimer: SystemTimer {
        interval: 25
        timerType: Qt.PreciseTimer
        onTimeout: {
            set.refresh()
            if (!set.connected && !set.isHolding())
                stop()
        }
    }

    onConnectedChanged: refreshTimer.start()
}
