import QtQuick 2.15
import QtTest 1.15
import "../controls.js" as Controls

// Tests with the real pointer, in driven time. Each starts from the built-in settings.
TestCase {
    readonly property int patience: 30000
    readonly property var clicker: tabWin.aids.autoClicker

    function restoreSettings() {
        for (const key of ["handsfree", "guide", "pointerImage"])
            config.store(key, JSON.parse(JSON.stringify(config.enclosed[key])))
        useActions(config.root.handsfree.mouseActions)
        tabWin.dwellSleeping = false
        tabWin.useDefaultLeft = true
        systemTasksModule.transparensyEnabled = true
    }

    function useActions(storedActions) {
        dwellClickListModel.clear()
        main.loadDwellActions(dwellClickListModel, storedActions)
        tabWin.setDwellListModel(dwellClickListModel)
    }

    function prepare() {
        tryVerify(() => window.visible && config.acceptSave, patience)
        sharedMemoryListener.stop() // It would undo a test's word on transparency.
        clock.pass(100) // The first tick after freezing still carries some real time.
    }

    function pointer() {
        const position = desktop.pointerPosition()
        return [position.x, position.y]
    }

    function restAt(x, y, milliseconds) {
        desktop.movePointer(x, y)
        clock.pass(milliseconds)
    }

    function drawn(root, matches) {
        return Controls.findAll(root, matches ?? (item => item instanceof Rectangle))
    }
}
