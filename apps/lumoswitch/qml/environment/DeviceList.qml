import QtQuick 2.15
import BJControl 1.0
import Buttons 1.0
import HousemateZwave 1.0
import IrTrans 1.0
import Telldus 1.0

// The user's device targets, and how each kind of them is made.
DeviceListManager {
    id: manager

    required property QtObject receiver
    readonly property string perseoLocation: main.config.root.perseoLocation
    readonly property bool hasPerseo: perseoLocation !== "NOTSET"

    readonly property list<TargetKind> kinds: [
        TargetKind {
            sendingDevice: DeviceActuatorTarget.Eldat
            title: qsTr("Eldat")
            target: EldatDeviceActuatorTarget { device: manager.receiver }
            newSettings: () => ({ position: 1 })
            editor: "page/RadioRows.qml"
        },
        TargetKind {
            sendingDevice: DeviceActuatorTarget.TellstickOffline
            title: qsTr("Tellstick offline")
            target: Offline433DeviceActuatorTarget { device: telldusControl }
            newSettings: () => ({ gateway: manager.defaultGateway(), keyCode: "A", houseCode: 1 })
            editor: "page/Offline433Rows.qml"
        },
        TargetKind {
            sendingDevice: DeviceActuatorTarget.TellstickLive
            title: qsTr("Tellstick Live!")
            target: LiveDeviceActuatorTarget { device: telldusControl }
            newSettings: () => ({ gateway: manager.defaultGateway() })
            editor: "page/LiveDeviceRows.qml"
        },
        TargetKind {
            sendingDevice: DeviceActuatorTarget.BJControl
            title: qsTr("BJ Control")
            target: BJDeviceActuatorTarget { perseoPath: manager.perseoLocation }
            newSettings: () => {
                if (!manager.hasPerseo)
                    console.log("Error: PerseoCmd.exe location not set")
                return {}
            }
            editor: "page/BJCommandRows.qml"
        },
        TargetKind {
            sendingDevice: DeviceActuatorTarget.IrTrans
            title: qsTr("IrTrans")
            target: IrTransDeviceActuatorTarget { device: irTransControl }
            newSettings: () => ({ gateway: manager.defaultTransmitter() })
            editor: "page/InfraredRows.qml"
        },
        TargetKind {
            sendingDevice: DeviceActuatorTarget.ZWave
            title: qsTr("HouseMate z-wave")
            target: ZCBTarget { device: zwaveDevice }
            editor: "page/ZWaveRows.qml"
        }
    ]

    function kindOf(sendingDevice) {
        return Array.from(kinds).find(kind => kind.sendingDevice === sendingDevice)
    }

    function addNewTarget(sendingDevice, settings) {
        const kind = kindOf(sendingDevice)
        const target = kind.target.createObject(manager)
        Object.assign(target, { sendingDevice: sendingDevice }, kind.newSettings(), settings)
        enlist(target)
        main.config.markChanged()
        return target
    }

    // A target's gateway stays on offer while it is offline, so that the target can keep it.
    function enlist(target) {
        knownGatewaysHolder.addGateway(target.gateway, false, target.sendingDevice === DeviceActuatorTarget.IrTrans)
        addTarget(target)
    }

    function defaultGateway() {
        const first = telldusControl.gateways[0]
        return first ? first.mac : knownGatewaysHolder.gatewayTrueNames[0] ?? ""
    }

    function defaultTransmitter() {
        const first = irTransControl.devices[0]
        if (!first)
            return knownGatewaysHolder.irTransTrueNames[0] ?? ""
        return first.isIRDB ? first.mac : "localHost"
    }

    // Any file of the tool's folder will do.
    function setPerseoLocation(fileUrl) {
        const tool = String(fileUrl).replace(/[^\/]*$/, "PerseoCmd.exe")
        main.config.set("perseoLocation", `"${systemTasksModule.urlToPath(tool)}"`)
    }

    function lookForPerseo() {
        const installed = ["C:\\Program Files (x86)", "C:\\Program Files"]
            .map(folder => folder + "\\BJ Adaptaciones\\BJ Control\\PerseoCmd.exe")
            .find(path => systemTasksModule.fileIsReadable(path))
        if (installed)
            main.config.store("perseoLocation", `"${installed}"`)
        else
            console.log("No PerseoCmd.exe path set")
    }

    onLoadTarget: {
        const kind = state && kindOf(Number(state.sendingDevice ?? DeviceActuatorTarget.Eldat))
        if (!kind)
            return
        const target = kind.target.createObject(manager)
        target.load(state)
        enlist(target)
    }

    Component.onCompleted: {
        if (!hasPerseo)
            lookForPerseo()
        load(main.config.root)
    }
}
