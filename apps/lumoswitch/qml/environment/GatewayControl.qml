import QtQuick 2.15
import Telldus 1.0

// The gateway driver, with the stored record of each gateway and the user's part in authorising one.
TelldusController {
    id: control

    readonly property Timer tokenRefreshTimer: Timer {
        interval: 23 * 60 * 60 * 1000
        repeat: true
        running: true
        onTriggered: {
            for (const gateway of control.gateways)
                control.refreshToken(gateway, gateway.authenticationToken || control.storedToken(gateway.mac))
        }
    }

    readonly property Component approvalDialog: TellstickAuthenticationDialog {
        okFunction: control.continueAuthorisation
        cancelFunction: control.abortAuthentication
    }

    signal authenticationAborted(string mac)

    function continueAuthorisation(targetMac) {
        finishAuthentication(targetMac)
    }

    function abortAuthentication(targetMac) {
        authenticationAborted(targetMac)
    }

    function records() {
        return Array.from(main.config.root.telldusDevices).filter(record => record && record.mac !== undefined)
    }

    function storedToken(mac) {
        const record = records().find(each => each.mac === mac)
        return unprotectToken(record && record.token || "")
    }

    // Every token is protected on its way in, also one that an earlier version has left in the clear.
    function storeRecords(list) {
        main.config.store("telldusDevices",
                          list.map(record => Object.assign({}, record, { token: protectToken(record.token || "") })))
    }

    onGatewayAdded: {
        if (!records().some(record => record.mac === mac))
            storeRecords(records().concat({ mac: mac, name: name, token: "", expires: 0 }))
        loadGateway(mac, { token: storedToken(mac) })
        knownGatewaysHolder.addGateway(mac, true, false)
    }

    onManualAuthenticate: approvalDialog.createObject(control, { aUrl: aUrl, targetMac: mac }).open()

    onAuthenticationFailed: console.log(`Error: device ${mac} could not get auth url. Error: ${error}`)

    onAuthenticationDone: {
        console.log("Authenticated device " + mac)
        storeRecords(records().map(record => record.mac === mac ? Object.assign(record, { token: aToken }) : record))
        discoverLiveDevices(mac)
        main.config.markChanged()
    }

    Component.onCompleted: {
        if (records().length > 0)
            storeRecords(records())
        findDevices()
    }
}
