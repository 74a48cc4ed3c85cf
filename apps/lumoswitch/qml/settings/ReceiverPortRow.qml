import QtQuick 2.15
import "../widgets" as Widgets

// Chooses the radio receiver's port.
Widgets.ComboBoxRow {
    id: row

    function refill() {
        const index = device.getNameIndex(main.config.root.usedDevice) // may add an entry
        model = Array.from(device.foundDevicePorts)
        currentIndex = index
    }

    captionText: qsTr("Used COM: ")
    tooltipText: qsTr("COM port of used Eldat Easywave USB stick")
    comboBox.enabled: comboBox.count > 0
    onActivated: device.choose(model[index])

    Connections {
        target: device
        function onNotifyFoundDevices() { row.refill() }
    }
}
