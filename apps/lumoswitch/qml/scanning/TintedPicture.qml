import QtQuick 2.15
import QtQuick.Controls 2.15 // registers the module below
import QtQuick.Controls.impl 2.15

// A picture that takes the colour `tint` if it is one of the single-coloured vector drawings.
ColorImage {
    property color tint: interfaceConfig.textColor

    color: source.toString().toLowerCase().includes(".svg") ? tint : "transparent"
    fillMode: Image.PreserveAspectFit
}
