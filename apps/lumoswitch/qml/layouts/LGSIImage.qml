import QtQuick 2.15
import "../scanning" as Scanning

// The picture of a cell: a file of the user's, or the name of a built-in picture.
Scanning.TintedPicture {
    property string sourceString
    // Drawn at its natural size, not at the element's.
    property bool noscale: false
    readonly property bool isFile: sourceString.includes("file:///")
    readonly property size wanted: Qt.size(Math.floor(width), Math.floor(height))

    function setSourceFull(newSource, unscaled) {
        noscale = !!unscaled
        setSource(newSource)
    }

    function setSource(newSource) {
        sourceString = newSource || ""
    }

    // Given by the user of the element, never by the picture.
    width: 0
    height: 0
    fillMode: noscale ? Image.Pad : Image.PreserveAspectFit
    sourceSize: isFile && !noscale ? wanted : undefined
    source: {
        if (sourceString === "" || wanted.width < 1 || wanted.height < 1)
            return ""
        if (isFile)
            return sourceString
        return "image://gfx/" + sourceString + (noscale ? "" : `;${wanted.width}x${wanted.height}`)
    }
}
