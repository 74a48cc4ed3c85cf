import QtQuick 2.15
import UINative 1.0
import "../../widgets" as Widgets

// A titled group of rows that edit a node in place.
Widgets.ColumnLayout {
    property var layout
    property alias title: heading.text

    signal edited()

    // Sets a key of the node, or of its `appr`, `grid` or `stepping`.
    function set(map, key, value) {
        map[key] = value
        edited()
    }

    Widgets.SettingsGroupCaption {
        id: heading

        topPadding: UINative.scaleY(10)
    }
}
