import QtQuick 2.15

// A cell that shows one text.
LayoutGridSteppingItem {
    id: cell

    readonly property alias textElement: label

    function setAppr(appr) {
        label.setText(appr.text)
    }

    caption: label.text
    contentSize: Qt.size(label.implicitWidth, label.implicitHeight)

    onContentSizeChanged: contentDimensionsChanged()

    LGSIText {
        id: label

        anchors.centerIn: parent
        width: cell.width * (fitted ? cell.contentShare : 1)
        height: cell.height * (fitted ? cell.contentShare : 1)
        fitted: !cell.contentSetsSize
        maximumFontSize: fitted ? 200 : cell.scaledFontSize(20)
        color: cell.textColor
    }
}
