import QtQuick 2.15
import Buttons 1.0 as LumoSwitch
import Shutdown 1.0
import TextCompletion 1.0
import "communicator" as Communicator
import "communicator/phrases" as Phrases
import "pointer" as Pointer
import "shell" as Shell
import "shell/objects.js" as Objects
import "shell/dwellactions.js" as DwellActions
import "widgets" as Widgets

// The objects that live as long as the process. Their ids are the globals of every other document.
Item {
    id: main

    readonly property alias config: config
    readonly property alias tabWin: tabWin
    // The controller, Switch.qml; null until it has been created.
    property Item lumoswitch: null
    // The backup that the user chose to restore at exit.
    property string loadBackup: ""

    function startSwitch() {
        if (lumoswitch)
            return
        loadDwellActions(dwellClickListModel, config.root.handsfree.mouseActions)
        loadDwellActions(unusedClickActions, config.root.handsfree.unusedMouseActions)
        dwellClickListModel.loadDone = true
        try {
            lumoswitch = Qt.createQmlObject('import "."; Switch {}', main, "controller")
        } finally {
            // Without a controller nothing would ever take the splash screen away.
            if (!lumoswitch)
                Qt.exit(1)
        }
        systemTasksModule.canUseTransparensy()
        tabWin.setDwellListModel(dwellClickListModel)
        tabWin.startPointerAssist()
        saveStartDelay.start()
    }

    function startedMinimized() { return Boolean(startup.args && startup.args.minimized) }

    function log(str) { console.log("Main: " + str) }
    function max(a, b) { return a > b ? a : b }
    function min(a, b) { return a < b ? a : b }
    function getTranslation(translationArray) { return Objects.translate(translationArray, localeConfig.root.current) }
    function clone(src) { return Objects.clone(src) }
    function merge(dst, src) { return Objects.merge(dst, src) }
    function cloneAndMerge(dst, src) { return Objects.merge(Objects.clone(dst), src) }
    function append(dst, src) { return Objects.append(dst, src) }
    function printObject(name, obj) { Objects.describe(name, obj).forEach(line => log(line)) }
    function mergeConfigs(dst, src) { return config.merge(dst, src) }

    function saveDwellClickActions(targetList) { return DwellActions.save(targetList) }
    function dwellClickListTake(targetList, index) { return DwellActions.take(targetList, index) }
    function loadDwellActions(targetList, targetConfig) {
        DwellActions.load(targetList, targetConfig, config.root.handsfree, clickTypeModel, hotkeysModel)
    }

    Component.onCompleted: {
        if (startedMinimized())
            Qt.callLater(startSwitch)
        else
            splash.popup()
    }

    Pointer.TabletPointerWindow {
        id: tabWin
        openFullScreen: main.lumoswitch ? main.lumoswitch.launchFullScreen : undefined
        allowFSOpen: main.lumoswitch ? main.lumoswitch.allowFullscreenToOpen : undefined
    }

    SystemTasks { id: systemTasksModule }
    LumoSwitch.Startup { id: startup }

    Shell.SettingsDocument {
        id: config

        function saveLumoswitch() {
            const settings = main.lumoswitch ? main.lumoswitch.save(root) : root
            settings.startup = startup.save({})
            persistent = settings
        }

        source: "config"
        makesBackup: true
        loadsBackup: true
        Component.onCompleted: {
            startup.load(root.startup)
            main.log("Config created with root: " + root)
        }
    }

    // What changes while the settings are being loaded is not the user's change.
    Timer {
        id: saveStartDelay
        interval: 1000
        onTriggered: {
            config.acceptSave = true
            main.log("Accepting changes")
        }
    }

    Shell.SettingsDocument {
        id: localeConfig

        function saveChoice() {
            const running = root.current
            persistent = Object.assign({}, root, { current: root.future })
            store("current", running)
        }

        source: "locale"
        acceptSave: true
        Component.onCompleted: store("future", root.current)
        Component.onDestruction: saveChoice()
    }

    Connections {
        target: systemTasksModule

        function onSessionEnding() { localeConfig.saveChoice() }
    }

    Phrases.PhrasesDocument { id: phrases }

    Shell.InterfaceConfig { id: interfaceConfig }
    Shell.ClickTypeModel { id: clickTypeModel }
    Shell.HotkeysModel { id: hotkeysModel }
    Shell.DwellActionList { id: dwellClickListModel; startIndex: config.root.handsfree.initialDisplayed }
    Shell.DwellActionList { id: unusedClickActions }
    Shell.Languages { id: languageHolder }
    Shell.VirtualDesktop { id: virtualDesktopAproximate }

    LumoSwitch.Sapi5 {
        id: sapi

        immediate: true
        onFeeding: main.log("sapi.onFeeding")
        onStartInputStream: main.log("sapi.onStartInputStream")
        Component.onCompleted: {
            setInterest(LumoSwitch.Sapi5.InterestStartInputStream)
            setInterest(LumoSwitch.Sapi5.InterestEndInputStream)
        }
    }

    Communicator.Voice { id: programVoice; role: "program" }
    Communicator.Voice { id: userVoice; role: "user" }

    Suggestion {
        id: suggestionsModule
        erosionSpeed: config.root.vocabulary.erosionSpeed
        erosionThres: config.root.vocabulary.erosionThres
    }

    LumoSwitch.ImageEnumerator { id: gfxEnumerator; path: "://gfx" }
    LumoSwitch.ImageEnumerator { id: iconEnumerator; path: "://icons" }
    LumoSwitch.ImageProvider { id: gfx; prefix: "gfx"; Component.onCompleted: addEnumerator(gfxEnumerator) }
    LumoSwitch.ImageProvider { id: icon; prefix: "icons"; Component.onCompleted: addEnumerator(iconEnumerator) }

    LumoSwitch.SystemTrayIcon {
        source: systemTasksModule.getProgramIcon()
        toolTip: systemTasksModule.getProgramName()
        visible: true
        onActivated: {
            if (main.lumoswitch)
                main.lumoswitch.popup()
        }
    }

    SecondOpenListener {
        id: fullScreenOpenListener
        onOpenFullScreen: main.lumoswitch.launchFullScreen(true, false, "")
    }

    Timer {
        id: sharedMemoryListener

        property bool wasAllowed: true

        interval: 1000
        repeat: true
        running: main.lumoswitch !== null
        onTriggered: {
            const allowOpen = startup.launchFullScreen && main.lumoswitch.allowFullscreenToOpen()
            if (allowOpen || wasAllowed)
                fullScreenOpenListener.checkMemory(allowOpen)
            wasAllowed = allowOpen
            systemTasksModule.canUseTransparensy()
        }
    }

    // Creating the controller blocks this thread, so the splash screen is painted first.
    Widgets.SplashScreen { id: splash; onPainted: main.startSwitch() }
    Widgets.SavingScreen { id: saveSplash }

    Connections {
        id: splashToMain
        target: main.lumoswitch

        function onButtonsLoaded() {
            splash.close()
            if (startup.launchFullScreen)
                main.lumoswitch.launchFullScreen(true, false, "")
            else if (!main.startedMinimized())
                main.lumoswitch.popup()
        }
    }
}
