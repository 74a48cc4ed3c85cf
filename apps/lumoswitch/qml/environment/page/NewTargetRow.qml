import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../widgets" as Widgets

// Adds a target of the chosen kind to the device list.
Widgets.ColumnLayout {
    id: rows

    signal added(QtObject target)

    function add() {
        if (name.text === "")
            return
        const sendingDevice = deviceListManager.kinds[kind.currentIndex].sendingDevice
        added(deviceListManager.addNewTarget(sendingDevice,
                                             { name: name.text, image: "image://icons/050040-light.svg" }))
        name.field.clear()
    }

    Widgets.TextFieldRow {
        id: name

        captionText: qsTr("New device")
        placeholderText: qsTr("Type a name for the device")
        tooltipText: qsTr("Name of the device")
        field.onAccepted: rows.add()
    }

    Widgets.ComboBoxRow {
        id: kind

        captionText: qsTr("Device type")
        tooltipText: captionText
        model: Array.from(deviceListManager.kinds).map(each => each.title)

        Widgets.Button { diWidth: 80; text: qsTr("Add"); onClicked: rows.add() }
    }
}
