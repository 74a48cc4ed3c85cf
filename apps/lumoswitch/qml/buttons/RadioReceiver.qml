import QtQuick 2.15
import Eldat 1.0

// The radio transceiver, on the port that the settings name. It tells its state in `rows`.
EldatDevice {
    id: receiver

    required property DeviceRows rows

    // Opening closes what was open; a receiver that was lost is still looked for if this fails.
    function reconnect() {
        findDevices()
        openDevice(main.config.root.usedDevice)
    }

    // Takes an entry of `foundDevicePorts`.
    function choose(entry) {
        main.config.set("usedDevice", entry.split("(")[0])
        openDevice(main.config.root.usedDevice)
    }

    onStatus: (status, message) => {
        switch (status) {
        case EldatDevice.StatusInProgress: return rows.showReceiverProgress(message)
        case EldatDevice.StatusResolved: return rows.showReceiverConnected(port, name, manufacturer, revision, serial)
        case EldatDevice.StatusClosed: return rows.showReceiverClosed()
        default: return rows.showReceiverError(message)
        }
    }

    readonly property Timer resolveTimer: Timer { interval: 200; running: true; onTriggered: receiver.reconnect() }
}
