import QtQuick 2.15
import Buttons 1.0

// Controls the on-screen keyboard, and is what a panel claims to use it. The claiming press does
// nothing by itself; its release opens the window, which then gets every press and release.
Item {
    id: controller

    // Whoever has claimed the keyboard, or null. See WindowClaim.
    property QtObject owner
    property QtObject layoutsC
    property QtObject gridStorage
    // The communicator's instance has no window and only gives access to the layouts.
    property bool isCommunicator: false
    property KeyboardSteppingWindow window
    property var layout: null
    readonly property alias machine: machine
    // Where a press and a release go just now; null for nowhere.
    readonly property var inputPressed: window && window.visible ? window.inputTarget : null
    readonly property var inputReleased: inputPressed ?? machine.open

    signal closing()

    function input(event) {
        const route = event.type === ButtonEvent.TypeReleased ? inputReleased : inputPressed
        if (route)
            route(event)
    }

    function configure(config, layoutId) {
        window.configure(config)
        setLayoutById(layoutId)
    }

    function close() {
        window.close()
        owner = null
    }

    function setLayoutById(id) {
        showLayout(layoutsC.getLayoutById(id))
    }

    // Shows `found`, or the first layout where there is none or it is the full-screen one.
    function showLayout(found) {
        const wanted = found && !found.fullscreen ? found : layoutsC.root.layouts[0]
        if (wanted)
            setLayout(wanted)
        else
            console.log("No layouts found")
    }

    function setLayout(newLayout) {
        layout = newLayout
        layoutsC.root.current = newLayout.layoutID
        window.setLayout(newLayout)
    }

    function getUniqueId() {
        return layoutsC.getUniqueId()
    }

    function copyLayout(layoutId) {
        layoutsC.copyById(layoutId)
        layoutsC.generateModel()
    }

    function removeLayout(layoutId) {
        layoutsC.removeById(layoutId)
        layoutsC.generateModel()
        // The next copy gets the same identifier, and must not get these cells with it.
        gridStorage.announceChanges([layoutId])
    }

    visible: false

    Component.onCompleted: {
        if (isCommunicator)
            return
        window.gridStorage = gridStorage
        window.machine = machine
        layoutsC.generateModel()
        showLayout(layoutsC.currentLayout())
    }

    QtObject {
        id: machine

        // A key was chosen, or the scan fell out.
        signal toClosedState()
        // A key was chosen by a switch that is still held.
        signal toIgnoreReleaseState()

        function open() {
            controller.layout ? controller.window.popup() : controller.close()
        }

        onToClosedState: controller.close()
        // With the owner gone, the release reaches nobody and opens nothing.
        onToIgnoreReleaseState: toClosedState()
    }

    Connections {
        target: controller.window

        function onVisibleChanged() {
            if (controller.window.visible)
                return
            controller.owner = null
            controller.closing()
        }
    }
}
