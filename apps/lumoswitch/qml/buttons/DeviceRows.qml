import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../environment" as Environment
import "../widgets/markup.js" as Markup

// The status rows of the Device section, each known by a name. Their texts are styled text.
ColumnLayout {
    id: devices

    readonly property string receiverRow: "eldat"

    // The user clicked the cross of the radio receiver's row.
    signal receiverCloseWanted()

    function addDevice(tar, str) {
        rows.append({ name: tar, status: str, closable: false })
    }

    function setDeviceState(tar, str) {
        const index = indexOf(tar)
        if (index >= 0)
            rows.setProperty(index, "status", str)
    }

    function removeDevice(tar) {
        const index = indexOf(tar)
        if (index >= 0)
            rows.remove(index)
    }

    // Calls `action` with the DevicePanel of that name, if there is one.
    function withRow(tar, action) {
        const panel = panels.itemAt(indexOf(tar))
        if (panel)
            action(panel)
    }

    function addController(name, guid) {
        addDevice(guid, field(qsTr("USB device name"), name) + "<br>" + field(qsTr("Device GUID"), guid))
    }

    function showReceiverProgress(message) {
        showReceiver(Markup.escaped(message), false)
    }

    function showReceiverConnected(port, name, manufacturer, revision, serial) {
        showReceiver(headline(qsTr("Connected"), port)
                     + `<br>${Markup.escaped(name)}, ${Markup.escaped(manufacturer)}<br>`
                     + field(qsTr("Revision"), revision) + ", " + field(qsTr("S/N"), serial), true)
    }

    function showReceiverError(message) {
        showReceiver(headline(qsTr("Communication error"), message), false)
    }

    function showReceiverClosed() {
        showReceiver("<b>" + qsTr("Closed") + "</b>", false)
    }

    function showReceiver(status, connected) {
        rows.set(indexOf(receiverRow), { status: status, closable: connected })
    }

    function headline(caption, value) {
        return `<b>${caption}:</b> ${Markup.escaped(value)}`
    }

    function field(caption, value) {
        return `${caption}: ${Markup.escaped(value)}`
    }

    function indexOf(name) {
        for (let index = 0; index < rows.count; ++index) {
            if (rows.get(index).name === name)
                return index
        }
        return -1
    }

    spacing: UINative.scaleY(7)

    Repeater {
        id: panels

        model: ListModel {
            id: rows
            ListElement { name: "eldat"; status: ""; closable: false }
        }

        Environment.DevicePanel {
            visible: model.status !== ""
            devName: model.name
            deviceState: model.status
            showButtons: model.closable
            onCloseWanted: {
                devices.showReceiver(qsTr("Closing.."), false)
                devices.receiverCloseWanted()
            }
        }
    }
}
