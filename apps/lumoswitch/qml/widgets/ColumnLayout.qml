import QtQuick 2.15
import QtQuick.Layouts 1.15 as Layouts
import UINative 1.0

// A column whose rows line up their captions, also across the columns nested in it.
Layouts.ColumnLayout {
    readonly property real widestCaption: Array.from(children).reduce(
        (widest, row) => Math.max(widest, row.caption ? row.caption.implicitWidth : row.widestCaption ?? 0), 0)
    property real captionWidth: parent && parent.widestCaption !== undefined ? parent.captionWidth
                                                                             : Math.ceil(widestCaption) + 5

    spacing: UINative.scaleY(3)
}
