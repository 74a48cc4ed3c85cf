import QtQuick 2.15
import "alarm" as Alarms
import "buttons" as Input
import "communicator" as Communicator
import "environment" as Environment
import "layouts" as Layouts
import "mouse" as Mouse
import "noise" as Noise
import "scanning" as Scanning
import "settings" as Settings
import "shell" as Shell
import "widgets" as Widgets

// The controller: the settings window, the sources of presses and the one instance of every shared window.
Item {
    id: switchContainer

    readonly property alias window: window
    readonly property alias gridStorage: gridStorage
    readonly property alias layoutsConf: layoutsConf
    // The shared windows that keep the full-screen communicator closed while one of them has an owner.
    readonly property var scanningWindows: [
        keyboardStepping, communicatorStepping, textImageStepDialog, textStepDialog, favoritesStepDialog,
        deviceTargetStepDialog, allInOneStepDialog, metaActuatorStepDialog, mouseButtonStepDialog,
        deviceTargetCyclingWindow, alarmDisplay, mouseSteppingWindow, fullScreenGrid,
    ]

    signal buttonsLoaded()
    signal metaFunctionToggled(bool state, int targetId)

    function popup() {
        window.popup()
    }

    function checkFullscreen() {
        return scanningWindows.some(scanningWindow => scanningWindow.fullScreen && scanningWindow.visible)
    }

    function allowFullscreenToOpen() {
        return !tabWin.isDraging && scanningWindows.every(scanningWindow => !scanningWindow.owner)
    }

    function launchFullScreen(openInCommunication, byAutoClicker, givenText) {
        fullScreenLauncher.launch(openInCommunication, givenText)
    }

    function save(config) {
        console.log("Starting to save")
        config = buttons.save(config)
        config = switchPanel.save(config)
        config = nr.save(config)
        config = deviceListManager.save(config)
        return config
    }

    function finishLoading() {
        eldatButtons.load(main.config.root) // and with them the plain buttons
        setMaster.loadDevices()
        buttonsLoaded()
    }

    Component.onCompleted: Qt.callLater(finishLoading)

    Shell.MainWindow {
        id: window

        vocabulary: suggestionsModule
        content: Settings.SwitchPanel { id: switchPanel }
        onShutdownStarted: {
            inputListener.unhookInputListeners()
            tabWin.stopPointerAssist()
        }
        onAboutToExit: {
            layoutsConf.saveUserLayouts() // if that failed when they were edited
            sapi.releaseVoices()
            nr.exit()
        }
    }

    Shell.TransparencyError { id: transparensyError }

    Input.AnnouncingInputListener { id: inputListener }
    Input.RoutedButtonSet { id: buttons; section: switchPanel.buttonPanel }
    Noise.NoiseSwitch { id: nr; failureSound: noHitSound }
    Noise.FailureSound { id: noHitSound }
    Input.RadioReceiver { id: device; rows: switchPanel.devicesPanel }
    Input.RadioButtons { id: eldatButtons; device: device; parentSet: buttons }
    Input.GameControllers { id: setMaster; parentSet: buttons; rows: switchPanel.devicesPanel; mainWindow: window }

    Input.CommandPoller {
        id: externalCommandListener
        onExecuteCommand: {
            if (btn !== -1)
                buttons.executeExternal(btn, act, actTarget)
            else if (/^\d+$/.test(actTarget))
                deviceListManager.actuate(Number(actTarget))
            else
                console.log(`Error: device target "${actTarget}" is not a valid id string`)
        }
    }

    Environment.KnownGateways { id: knownGatewaysHolder }
    Environment.GatewayControl { id: telldusControl }
    Environment.InfraredControl { id: irTransControl }
    Environment.ZWaveControl { id: zwaveDevice }
    Environment.DeviceList { id: deviceListManager; receiver: device }
    Environment.DeviceCyclingWindow { id: deviceTargetCyclingWindow }

    Widgets.FileChooser { id: fileChoser }
    Widgets.FileChooser { id: soundFileChoser; nameFilters: [qsTr("Sound files (*.wav *.mp3)")] }
    Widgets.FileChooser { id: bjChooser; nameFilters: ["PerseoCmd (PerseoCmd.exe)"] }
    Widgets.FileChooser { id: backupFileDialog; nameFilters: [qsTr("Backup file (*.swbk)")] }
    Widgets.ColorChooser { id: guideColorDialog }

    Layouts.LayoutsConfiguration { id: layoutsConf }
    Layouts.KeyboardLayoutStorage { id: gridStorage }
    Scanning.KeyboardStepping {
        id: keyboardStepping

        layoutsC: layoutsConf
        gridStorage: gridStorage
        window: Scanning.KeyboardSteppingWindow {}
    }
    Scanning.KeyboardStepping {
        id: communicatorStepping; layoutsC: layoutsConf; gridStorage: gridStorage; isCommunicator: true
    }
    Scanning.TextStepDialog { id: textStepDialog }
    Scanning.ImageStepDialog { id: textImageStepDialog; speaks: false }
    Scanning.ImageStepDialog { id: favoritesStepDialog }
    Scanning.ImageStepDialog { id: deviceTargetStepDialog }
    Scanning.ImageStepDialog { id: allInOneStepDialog }
    Scanning.ImageStepDialog { id: metaActuatorStepDialog }
    Scanning.ImageStepDialog { id: mouseButtonStepDialog }
    Mouse.MouseSteppingWindow { id: mouseSteppingWindow }
    Alarms.AlarmWindow { id: alarmDisplay }

    Communicator.FullScreenGrid { id: fullScreenGrid; themeBox: switchPanel.themeBox }
    Communicator.Launcher { id: fullScreenLauncher; grid: fullScreenGrid }
    Communicator.SleepListener { id: defaultFullscreenSleepListener; grid: fullScreenGrid }
}
