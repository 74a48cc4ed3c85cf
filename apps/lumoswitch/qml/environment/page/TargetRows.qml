import QtQuick 2.15
import "../../widgets" as Widgets

// Rows that edit one target.
Widgets.ColumnLayout {
    property QtObject target

    // Stores an edit of the user's.
    function edit(changes) {
        Object.assign(target, changes)
        main.config.markChanged()
    }
}
