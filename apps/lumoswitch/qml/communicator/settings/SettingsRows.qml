import QtQuick 2.15
import "../../widgets" as Widgets

// Rows for the communicator's settings, of which the Fullscreen page and each button have their own.
Widgets.ColumnLayout {
    // Anything with value(key) and set(key, value).
    property QtObject store: main.config
    // What comes before the communicator's keys there.
    property string prefix
}
