import QtQuick 2.15

// A cell that shows a picture.
LayoutGridSteppingItem {
    id: cell

    readonly property alias imageElement: picture

    function setAppr(appr) {
        picture.setSourceFull(appr.source, appr.noscale)
    }

    isPicture: true
    contentSize: Qt.size(iconSize, iconSize)

    LGSIImage {
        id: picture

        anchors.centerIn: parent
        width: cell.contentSetsSize ? cell.iconSize : cell.width * cell.contentShare
        height: cell.contentSetsSize ? cell.iconSize : cell.height * cell.contentShare
        tint: cell.themeTextColor
    }
}
