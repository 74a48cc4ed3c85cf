import QtQuick 2.15

// A cell with two lines of text, as a group shows its own key over its name.
LayoutGridSteppingItem {
    id: cell

    readonly property alias captions: pair
    property real lowerPoints: 20

    function setAppr(appr) {
        pair.appr = appr
    }

    caption: pair.lower.text || pair.upper.text
    contentSize: Qt.size(pair.implicitWidth, pair.implicitHeight + 2 * pair.bottomMargin)

    onContentSizeChanged: contentDimensionsChanged()

    CaptionPair {
        id: pair

        // Keeps descenders clear of the highlight's border.
        readonly property int bottomMargin: 2

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -bottomMargin
        color: cell.textColor
        upper.font.pointSize: cell.scaledFontSize(20)
        lower.font.pointSize: cell.scaledFontSize(cell.lowerPoints)
    }
}
