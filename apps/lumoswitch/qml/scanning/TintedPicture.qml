import QtQuick 2.15
import QtGraphicalEffects 1.15

// A picture that takes the colour `tint` if it is one of the single-coloured vector drawings.
Image {
    id: picture

    property color tint: interfaceConfig.textColor

    fillMode: Image.PreserveAspectFit

    layer.enabled: source.toString().toLowerCase().includes(".svg")
    layer.smooth: true
    layer.effect: ColorOverlay {
        color: picture.tint
    }
}
