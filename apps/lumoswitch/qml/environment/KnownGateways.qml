import QtQuick 2.15

// The gateways and infrared transmitters that a target can be sent through: those that have been found, and
// those that a target names. Each has its address and a name to show, which marks it while it is not there.
QtObject {
    readonly property string absentMark: " (!)"

    property var gatewayTrueNames: []
    readonly property var knownGateways: shownNames(gatewayTrueNames, telldusControl.gateways.map(each => each.mac))

    property var irTransTrueNames: []
    readonly property var knownIrTransDevices: shownNames(
        irTransTrueNames,
        irTransControl.devices.reduce((all, each) => all.concat(each.mac, each.addres), ["localHost"]))

    signal gatewayAdded(var isIrTrans)

    function addGateway(newMac, isOnline, isIrTrans) {
        if (!newMac)
            return
        const list = isIrTrans ? "irTransTrueNames" : "gatewayTrueNames"
        console.log(`Adding gateway ${newMac} to ${this[list]} it is online: ${isOnline} it is irTrans: ${isIrTrans}`)
        if (!this[list].includes(newMac))
            this[list] = this[list].concat(newMac)
        gatewayAdded(isIrTrans)
    }

    function getTrueName(gName, isIrTrans) {
        const addresses = isIrTrans ? irTransTrueNames : gatewayTrueNames
        return addresses.find(address => gName === address || gName === address + absentMark) ?? ""
    }

    function shownNames(addresses, present) {
        return addresses.map(address => present.includes(address) ? address : address + absentMark)
    }
}
