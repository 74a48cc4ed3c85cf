import QtQuick 2.15
import "../pointer" as Pointer

// The communicator's own pointer aids, which stand in for those of the overlay while it is open.
Pointer.PointerAids {
    readonly property bool alwaysDefaultLeft: main.config.root.handsfree.defaultLeftInFullscreen

    function takeOver() {
        tabWin.stopPointerAssist()
        dwellSleeping = tabWin.dwellSleeping
        useDefaultLeft = tabWin.useDefaultLeft || alwaysDefaultLeft
        setDwellListModel(dwellClickListModel)
        start()
    }

    function handBack() {
        stop()
        tabWin.dwellSleeping = dwellSleeping
        // A default click that was only on for the communicator's sake stays here.
        if (!(alwaysDefaultLeft && useDefaultLeft))
            tabWin.useDefaultLeft = useDefaultLeft
        tabWin.startPointerAssist()
    }

    insideCommunicator: true
}
