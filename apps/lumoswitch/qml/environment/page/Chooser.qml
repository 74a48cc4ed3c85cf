import QtQuick 2.15
import "../../widgets" as Widgets

// A list whose entries come and go. It keeps showing the one at `chosenIndex`, where a plain combo box would fall
// back to its first.
Widgets.ComboBoxRow {
    property int chosenIndex: -1

    onChosenIndexChanged: currentIndex = chosenIndex
    onModelChanged: currentIndex = chosenIndex
    Component.onCompleted: currentIndex = chosenIndex
}
