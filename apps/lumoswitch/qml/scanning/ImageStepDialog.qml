import QtQuick 2.15

// The shared dialog in which one of several pictured items is chosen by scanning.
ScanningWindow {
    id: dialog

    property alias config: stepping.config
    property alias cellSize: stepping.cellSize
    property alias items: stepping.items
    property alias item: stepping.item
    property alias speaks: stepping.speaks

    signal clickSelect(var item)
    signal fallout()

    function configure(settings) {
        stepping.configure(settings)
    }

    function setFavorite(index) {
        stepping.setFavorite(index)
    }

    title: qsTr("Favorites")

    body: ImageStepping {
        id: stepping

        running: dialog.visible

        onClickSelect: dialog.clickSelect(item)
        onFallout: dialog.fallout()
        onCloseSignal: dialog.close()
    }
}
