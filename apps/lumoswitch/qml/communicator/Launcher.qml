import QtQuick 2.15
import "defaults.js" as Defaults

// Opens the communicator with the settings of the Fullscreen page, where no button does.
Item {
    id: launcher

    required property FullScreenGrid grid

    function launch(speakOutput, text) {
        grid.wakeFunction = speaks => launch(speaks, "")
        grid.textToPlace = text ?? ""
        grid.showGrid(main.config.root.fullScreen, layoutsConf.getLayoutById(Defaults.layoutId), speakOutput, launcher)
    }

    visible: false

    Connections {
        target: launcher.grid
        enabled: launcher.grid.owner === launcher

        function onClosing() { launcher.grid.storeChoices(main.config, "fullScreen.") }
    }
}
