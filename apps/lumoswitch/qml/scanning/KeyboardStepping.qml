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

    signal closing()

    function input(event) {
        if (window.visible)
            window.inputTarget(event)
        else if (event.type === ButtonEvent.TypeReleased)
            layout ? window.popup() : close()
    }

    function configure(config, layoutId) {
        window.configure(config)
        setLayoutById(layoutId)
    }

    // With the owner gone, a release that is still to come reaches nobody and opens nothing.
    function close() {
        window.close()
        owner = null
    }

    function setLayoutById(id) {
        const found = layoutsC.getLayoutById(id)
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
        layoutsC.generateModel()
        setLayoutById(layoutsC.root.current)
    }

    Connections {
        target: controller.window

        function onDone() {
            controller.close()
        }

        function onVisibleChanged() {
            if (controller.window.visible)
                return
            controller.owner = null
            controller.closing()
        }
    }
}
