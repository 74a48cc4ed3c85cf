import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/environment" as Environment
import ".."
import "../controls.js" as Controls

// The settings page and the Device section, with stored targets whose devices are all offline.
ButtonTestCase {
    name: "EnvironmentPage"

    Component { id: approvalDialog; Environment.TellstickAuthenticationDialog {} }

    function init() {
        if (!Controls.find(window.contentItem, "Environment control")) {
            control("Settings").clicked()
            press(control("Environment control"))
        }
        config.changed = false
    }

    function select(name) {
        control(name).clicked()
        return deviceListManager.targets.find(target => target.name === name)
    }

    function saved() {
        config.changed = true
        config.saveLumoswitch()
        return JSON.parse(desktop.readFile("config.json"))
    }

    function test_lookingAtTargetsChangesNone() {
        const before = JSON.stringify(deviceListManager.save({}))
        knownGatewaysHolder.addGateway("AC:03", true, false)
        for (const name of ["Socket", "Door", "Television", "Evening", "Lamp"])
            select(name)
        knownGatewaysHolder.addGateway("AC:04", true, false)

        compare(control("Gateway").currentText, "AC:02 (!)")
        compare(controls("Device").pop().currentText, "Reading lamp (!)")
        compare(JSON.stringify(deviceListManager.save({})), before)
        verify(!config.changed)
    }

    function test_savingProtectsTokensAndMovesOlderTargetsToTheList() {
        const file = saved()
        verify(!JSON.stringify(file).includes("in the clear"))
        compare(telldusControl.storedToken("AC:01"), "in the clear")
        compare(file.buttons[0].deviceActuator.targets, [5])
        compare(file.targets.find(target => target.targetId === 5).name, "Of the older form")
    }

    function test_aTargetIsAddedEditedAndRemoved() {
        const count = deviceListManager.count()
        press(control("Add"))
        compare(deviceListManager.count(), count)

        Controls.pick(control("Device type"), "Tellstick offline")
        enter(control("New device"), "Gong")
        const target = deviceListManager.at(count)
        Controls.pick(control("Model"), "Bell")
        Controls.pick(control("House"), "B")
        control("Cycles").increase()
        control("Cycles").valueModified()
        compare([target.gateway, target.deviceModel, target.keyCode, target.cycles], ["AC:01", "bell", "B", 2])
        compare(["On", "Bell", "Unit C."].map(name => Controls.find(switchPanel, name) !== null), [false, true, false])
        verify(config.changed)

        press(controls(interfaceConfig.targetImageTooltip).pop())
        const chooser = Controls.findAll(switchPanel, item => item.page === "Environment settings")[0].imageChooser
        press(control("bell.svg", chooser.contentItem))
        compare([target.image, chooser.visible], ["image://icons/bell.svg", false])

        press(control("Remove device"))
        press(control("Yes"))
        compare(deviceListManager.count(), count)
        compare(control("Execute this device").text, "No command available")
    }

    function test_aBJCommandIsCheckedAndANewToolPathReachesItsTarget() {
        const target = select("Door")
        enter(control("Command"), "PerseoCmd.exe -p 1")
        compare([target.command, String(control("Command").backgroundColor)], ["PerseoCmd.exe -p 1 2", "#f98989"])

        deviceListManager.setPerseoLocation("file:///opt/BJ%20Control/Other.exe")
        compare(target.perseoPath, '"/opt/BJ Control/PerseoCmd.exe"')
        compare(saved().perseoLocation, target.perseoPath)
    }

    function test_zWaveGroupsGetOneTargetEachAndStayInRange() {
        const count = deviceListManager.count()
        zwaveDevice.tryToAddDevice(7)
        zwaveDevice.tryToAddDevice(7)
        compare(deviceListManager.count(), count + 1)

        const target = select("zwave grp 7")
        press(control("Scene"))
        target.groupNumber = 70
        press(control("Association"))
        compare([target.useAssociation, target.groupNumber, control("Group").value], [true, 64, 64])
    }

    function test_aPortWithoutABoxIsStoredWithoutItsMark() {
        compare(control("Used port").currentText, "any(*)")
        zwaveDevice.choose("COM9(*)")
        compare([control("Used port").currentText, config.root.usedZCB], ["COM9(*)", "COM9"])
    }

    function test_namesFromTheNetworkAreNotMarkup() {
        telldusControl.gatewayAdded("<img src='x'>", "<b>", "10.0.0.1")
        const rows = () => Controls.findAll(switchPanel, item => item.devName === "<b>")
        compare(rows()[0].deviceState, "&lt;img src='x'><br>device mac: &lt;b><br>device address: 10.0.0.1")
        press(control("Find devices"))
        compare(rows().length, 0)
    }

    function test_onlyWebAddressesAreOpened() {
        const dialog = createTemporaryObject(approvalDialog, this)
        const opens = aUrl => Object.assign(dialog, { aUrl: aUrl }).isWebAddress
        verify(["http://10.0.0.1/api?token=1", "HTTPS://box/"].every(opens))
        verify(!["file:///bin/sh", "C:\\http://x.exe", "\\\\box\\run.exe", "x\nhttp://box", ""].some(opens))
    }
}
