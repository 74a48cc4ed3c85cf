import QtQuick 2.15

KindRows {
    id: editor

    readonly property QtObject gateway: telldusControl.gateways.find(each => each.mac === target.gateway) ?? null
    readonly property var devices: gateway ? gateway.devices : []
    readonly property bool hasDevice: target.id !== -1
    readonly property int listedIndex:
        devices.findIndex(each => each.id === target.id && each.name === target.deviceName)
    // The target's device stays on offer, as the last entry, while the gateway does not list it.
    readonly property bool isMissing: hasDevice && listedIndex < 0

    function choose(device) {
        if (device)
            edit({ id: device.id, deviceName: device.name, isSwitch: device.isSwitch })
    }

    function fillInDevice() {
        if (target.id === -1)
            choose(devices[0])
    }

    commands: target.isSwitch ? ["on", "off"] : ["bell"]
    onDevicesChanged: fillInDevice()
    Component.onCompleted: fillInDevice()

    GatewayChooser { rows: editor }

    Chooser {
        captionText: qsTr("Device")
        tooltipText: qsTr("Device set up in TelldusLive")
        model: editor.devices.map(device => device.name)
                     .concat(editor.isMissing ? [editor.target.deviceName + knownGatewaysHolder.absentMark] : [])
        chosenIndex: editor.isMissing ? editor.devices.length : editor.listedIndex
        onActivated: editor.choose(editor.devices[index])
    }
}
