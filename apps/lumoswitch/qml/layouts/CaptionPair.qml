import QtQuick 2.15
import "../scanning" as Scanning
import "captions.js" as Captions

// The two captions of a group or function cell, one above the other.
Item {
    id: pair

    property var appr: ({ upper: "?", lower: "?" })
    property color color: interfaceConfig.textColor
    property alias upper: upper
    property alias lower: lower
    readonly property int sideMargin: 8

    implicitWidth: Math.max(upper.implicitWidth, lower.implicitWidth) + 2 * sideMargin
    implicitHeight: upper.implicitHeight + lower.implicitHeight

    Scanning.ScanningText {
        id: upper

        anchors.horizontalCenter: pair.horizontalCenter
        text: Captions.inLanguage(pair.appr.upper, localeConfig.root.current)
        color: pair.color
    }

    Scanning.ScanningText {
        id: lower

        anchors.horizontalCenter: pair.horizontalCenter
        anchors.top: upper.bottom
        text: Captions.inLanguage(pair.appr.lower, localeConfig.root.current)
        color: pair.color
    }
}
