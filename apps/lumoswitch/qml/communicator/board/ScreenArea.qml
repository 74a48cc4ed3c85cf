import QtQuick 2.15
import UINative 1.0
import "area.js" as Area

// Covers a screen with its long side across, turned on its side in portrait, and says where on it the board lies.
Item {
    property size screenSize
    readonly property bool portrait: screenSize.height > screenSize.width
    readonly property size landscape: portrait ? Qt.size(screenSize.height, screenSize.width) : screenSize
    readonly property var area: Area.fromSettings(main.config.root.fullScreen.globalSettings, landscape, UINative)

    // Changes one measure of `area`, but not to less than `least`.
    function adjust(measure, pixels, least = -Infinity) {
        const changed = Object.assign({}, area)
        changed[measure] += pixels
        if (changed[measure] >= least && Area.isUsable(changed, landscape))
            store(changed)
    }

    function resetPositioning() {
        store(Area.whole(landscape))
    }

    function store(newArea) {
        const settings = Object.assign({}, main.config.root.fullScreen.globalSettings,
                                       Area.toSettings(newArea, landscape, UINative))
        main.config.set("fullScreen.globalSettings", settings)
    }

    x: portrait ? screenSize.width : 0
    width: landscape.width
    height: landscape.height
    rotation: portrait ? 90 : 0
    transformOrigin: Item.TopLeft
}
