import QtQuick 2.15
import UINative 1.0
import "../scanning" as Scanning

// An ImageStepDialog that is a panel of the communicator, where no other window may open.
Rectangle {
    id: dialog

    readonly property bool insideCommunicator: true
    property QtObject owner
    property alias items: stepping.items
    property alias item: stepping.item
    property alias speaks: stepping.speaks

    signal clickSelect(var item)
    signal fallout()
    signal closing()

    function configure(settings) {
        stepping.configure(settings)
    }

    function popup() {
        visible = true
    }

    function close() {
        if (visible)
            closing()
        visible = false
        owner = null
    }

    function stopStepping() {
        close()
    }

    width: stepping.implicitWidth + 2 * stepping.x
    height: stepping.implicitHeight + 2 * stepping.y
    visible: false
    radius: 13
    color: interfaceConfig.windowBG
    border { color: "#cccccc"; width: 8 }

    // Keeps clicks from the cells underneath.
    MouseArea { anchors.fill: parent }

    Scanning.ImageStepping {
        id: stepping

        x: dialog.border.width + UINative.scaleX(10)
        y: dialog.border.width + UINative.scaleY(10)

        onClickSelect: dialog.clickSelect(item)
        onFallout: dialog.fallout()
        onCloseSignal: dialog.close()
    }
}
