import QtQuick 2.15

// The gateway, or the infrared transmitter, that a target is sent through.
Chooser {
    required property TargetRows rows
    property bool isIrTrans: false
    readonly property var addresses: isIrTrans ? knownGatewaysHolder.irTransTrueNames
                                               : knownGatewaysHolder.gatewayTrueNames

    function fillInGateway() {
        if (rows.target.gateway === "" && addresses.length > 0)
            rows.edit({ gateway: addresses[0] })
    }

    captionText: qsTr("Gateway")
    tooltipText: qsTr("Gateway which to send signal throught")
    model: isIrTrans ? knownGatewaysHolder.knownIrTransDevices : knownGatewaysHolder.knownGateways
    chosenIndex: addresses.indexOf(rows.target.gateway)
    onActivated: rows.edit({ gateway: addresses[index] })
    onAddressesChanged: fillInGateway()
    Component.onCompleted: fillInGateway()
}
