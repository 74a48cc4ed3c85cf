import QtQuick 2.15

// One holder's use of the overlay's scanning of clickable objects.
QtObject {
    id: scan

    readonly property bool running: tabWin.objectFindOwner === scan

    // A scan that did start is over, for whatever reason.
    signal ended()

    // Returns whether the scan has started.
    function start(settings) {
        if (!systemTasksModule.transparensyEnabled) {
            transparensyError.showError(true)
            return false
        }
        if (!tabWin.setObjectFindOwner(scan))
            return false
        tabWin.configureObjectFind(settings)
        tabWin.steppingDone = () => ended()
        tabWin.objectFinder.findRectangles()
        return true
    }

    function input(event) {
        tabWin.handleInput(event)
    }

    function cancel() {
        if (running)
            tabWin.cancelObjectFind()
    }

    Component.onDestruction: cancel()
}
