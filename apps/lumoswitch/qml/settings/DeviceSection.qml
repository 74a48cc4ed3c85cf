import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../buttons" as Buttons
import "../environment" as Environment
import "../widgets" as Widgets
import "../widgets/markup.js" as Markup

// The top of the settings window: the search for devices, and a status row for each one found.
SettingsSection {
    id: section

    readonly property alias rows: rows
    // The keys of the rows that last until the next search.
    property var gatewayRows: []
    property var transmitterRows: []

    function findDevices() {
        setMaster.resetDevices()
        device.reconnect()
        telldusControl.findDevices()
        irTransControl.findDevices()
        zwaveDevice.findDevices()
    }

    function addTelldusDevice(name, mac, addres) {
        rows.addDevice(mac, `${Markup.escaped(name)}<br>${whereabouts(mac, addres)}`)
        gatewayRows.push(mac)
    }

    function addIrTransDevice(mac, addres, usesLocalHost) {
        const remark = usesLocalHost ? " (" + qsTr("using") + " localHost)" : ""
        rows.addDevice(addres, "IrTrans. " + whereabouts(mac, addres) + remark)
        transmitterRows.push(addres)
    }

    function whereabouts(mac, addres) {
        return rows.field(qsTr("device mac"), mac) + "<br>" + rows.field(qsTr("device address"), addres)
    }

    title: qsTr("Device")
    image: "qrc:/gfx/iconmonstr-cpu-2.svg"

    Widgets.Button {
        text: qsTr("Find devices")
        tooltipText: qsTr("Seek available devices such as Easywave receiver or Tellstick")
        onClicked: section.findDevices()
    }

    ReceiverPortRow {}

    Buttons.DeviceRows {
        id: rows

        onReceiverCloseWanted: device.close()

        Layout.topMargin: spacing

        Environment.DevicePanel {
            id: boxRow

            devName: "zcb"
            visible: zwaveDevice.connected
            showButtons: true
            onCloseWanted: {
                deviceState = qsTr("Closing..")
                zwaveDevice.close()
            }
        }
    }

    Connections {
        target: telldusControl

        function onGatewayAdded(name, mac, ip) { section.addTelldusDevice(name, mac, ip) }
        function onGatewaysCleared() { section.gatewayRows.splice(0).forEach(rows.removeDevice) }
        function onNeedsAuthentication(mac) { rows.withRow(mac, row => row.needsAuthentication = true) }
        function onAuthenticationDone(mac) { rows.withRow(mac, row => row.needsAuthentication = false) }
        function onAuthenticationFailed(mac) { rows.withRow(mac, row => row.authenticationFailed()) }
        function onAuthenticationAborted(mac) { rows.withRow(mac, row => row.authenticationFailed()) }
    }

    Connections {
        target: irTransControl

        function onDeviceDiscovered(addres, mac, usesLocalHost) { section.addIrTransDevice(mac, addres, usesLocalHost) }
        function onDevicesCleared() { section.transmitterRows.splice(0).forEach(rows.removeDevice) }
    }

    Connections {
        target: zwaveDevice

        function onConnectionMade(port, deviceId) {
            boxRow.deviceState = rows.headline(qsTr("Connected"), port) + `<br>HouseMate Z-Wave Controller`
                                 + `<br>ID: ${Markup.escaped(deviceId)}`
        }
    }
}
