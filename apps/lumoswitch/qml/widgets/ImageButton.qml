import QtQuick 2.15

// A picture that acts as a button, and grows under the pointer.
PictureButton {
    id: control

    // Lies under the picture.
    property color tint: "transparent"
    property bool active: true
    readonly property bool mouseOver: hovered

    padding: 3
    enabled: active
    scale: mouseOver && active ? 1.1 : 1
    image.opacity: active ? 1 : 0.25
    // A button does not count the second of two quick clicks, even when the first was on its neighbour.
    onDoubleClicked: clicked()

    background: Rectangle { color: control.tint; opacity: 0.25 }
}
