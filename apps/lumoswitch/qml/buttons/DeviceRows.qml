import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../environment" as Environment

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
        addDevice(guid, `${qsTr("USB device name")}: ${escaped(name)}<br>${qsTr("Device GUID")}: ${escaped(guid)}`)
    }

    function showReceiverProgress(message) {
        showReceiver(escaped(message), false)
    }

    function showReceiverConnected(port, name, manufacturer, revision, serial) {
        showReceiver(`<b>${qsTr("Connected")}:</b> ${escaped(port)}<br>${escaped(name)}, ${escaped(manufacturer)}<br>`
                     + `${qsTr("Revision")}: ${escaped(revision)}, ${qsTr("S/N")}: ${escaped(serial)}`, true)
    }

    function showReceiverError(message) {
        showReceiver(`<b>${qsTr("Communication error")}:</b> ${escaped(message)}`, false)
    }

    function showReceiverClosed() {
        showReceiver(`<b>${qsTr("Closed")}</b>`, false)
    }

    function showReceiver(status, connected) {
        rows.set(indexOf(receiverRow), { status: status, closable: connected })
    }

    // What a device says of itself must not be taken for markup.
    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;")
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
