import QtQuick 2.15
import QtQuick.Controls 2.15 // registers the module below, which has no files of its own
import QtQuick.Controls.impl 2.15
import UINative 1.0

// A picture drawn sharply in a square of `size` pixels, tinted when `color` is set.
ColorImage {
    property real size: UINative.scaleY(20)

    width: size
    height: size
    sourceSize: Qt.size(size, size)
    fillMode: Image.PreserveAspectFit
}
