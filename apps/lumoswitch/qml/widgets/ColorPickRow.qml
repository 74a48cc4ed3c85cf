import QtQuick 2.15

// A colour row that keeps the chosen colour itself, and announces its first colour too.
ColorRow {
    signal colorPicked(var newColor)

    onColorChosen: {
        pickedColor = newColor
        colorPicked(newColor)
    }
    Component.onCompleted: colorPicked(pickedColor.toString())
}
