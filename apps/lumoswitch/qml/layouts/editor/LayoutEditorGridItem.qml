import QtQuick 2.15
import "../../scanning/contrast.js" as Contrast
import "../captions.js" as Captions

// The preview of one kind of cell, with the settings rows that only this kind has.
Item {
    property var layout
    property Component editor
    readonly property var appr: layout.appr || {}
    readonly property color color: layout.color || interfaceConfig.fillColor
    readonly property color textColor: layout.textColor || Contrast.legible(interfaceConfig.textColor, color)

    // The rows of `editor` have changed the node.
    signal edited()

    function captionOf(key) {
        return Captions.inLanguage(appr[key], localeConfig.root.current)
    }

    function setAppr(key, value) {
        layout.appr[key] = value
        edited()
    }
}
