import QtQuick 2.15
import QtQuick.Layouts 1.15

// Loads a column of rows into another one. The captions of both line up.
Loader {
    readonly property real widestCaption: item && item.widestCaption || 0
    readonly property real captionWidth: parent.captionWidth

    Layout.fillWidth: true
}
