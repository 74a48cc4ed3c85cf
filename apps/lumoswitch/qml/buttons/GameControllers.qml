import QtQuick 2.15
import Buttons 1.0
import "../widgets" as Widgets

// The game controllers, each with a row in `rows`, polled for as long as one of their buttons can change.
DIDSetMaster {
    id: master

    required property DeviceRows rows
    required property QtObject mainWindow

    function loadDevices() {
        getJoysticks(mainWindow)
        load(main.config.root)
    }

    function resetDevices() {
        removeJoysticks()
        getJoysticks(mainWindow)
    }

    onDeviceAdded: {
        rows.removeDevice(devGUID) // Two of one model are one controller.
        rows.addController(devName, devGUID)
        dIDrefreshTimer.start()
    }
    onDeviceRemoved: {
        console.log("removing " + devGUID)
        rows.removeDevice(devGUID)
    }
    onSetUpFailed: setUpError.open()

    readonly property Timer dIDrefreshTimer: Timer {
        interval: 25
        repeat: true
        onTriggered: {
            master.refresh()
            running = master.needsRefresh()
        }
    }

    readonly property QtObject setUpError: Widgets.MessageWindow {
        title: qsTr("DirectInput error")
        text: qsTr("An error ocurred.")

        // It comes up by itself, for someone who may have no way to click.
        Timer { interval: 10000; running: master.setUpError.visible; onTriggered: master.setUpError.dismiss() }
    }
}
