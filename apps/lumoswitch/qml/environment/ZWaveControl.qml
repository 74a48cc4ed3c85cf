import QtQuick 2.15
import Buttons 1.0
import HousemateZwave 1.0

// The Z-Wave driver. It connects after each search, and keeps its latest reports for the settings page.
ZCBDevice {
    // The entry of `knownDevices` in use.
    property string usedEntry
    property int testsRemaining: 0
    // { command, status }, or null before the first.
    property var lastResult: null
    // In milliseconds, or -1 while no command is running.
    property int timeLeft: -1

    function choose(entry) {
        load(entry)
        main.config.set("usedZCB", entry.replace(/\(\*\)$/, ""))
    }

    onLoaded: usedEntry = knownDevices[loadedIndex]
    onCommandResult: lastResult = { command: commandId, status: statusCode }
    onTimeRemaining: timeLeft = remainingTime
    onConnectionMade: console.log(`ZCBDevice: connection was made in port ${port} with deviceID: ${deviceId}`)

    onDiscoveryProgress: {
        testsRemaining = remaining
        if (remaining === 0)
            load(main.config.root.usedZCB || "any")
    }

    onTryToAddDevice: {
        const isListed = deviceListManager.targets.some(target => target.sendingDevice === DeviceActuatorTarget.ZWave
                                                        && target.useAssociation && target.groupNumber === targetGroup)
        if (!isListed) {
            deviceListManager.addNewTarget(DeviceActuatorTarget.ZWave, {
                name: "zwave grp " + targetGroup, image: "image://gfx/lumoLogo.svg", groupNumber: targetGroup
            })
        }
    }

    Component.onCompleted: findDevices()
}
