import QtQuick 2.15
import "../widgets" as Widgets

// A caption and a whole number.
Widgets.CaptionRow {
    id: reading

    property int value

    Widgets.SettingsInformation { text: reading.value }
}
