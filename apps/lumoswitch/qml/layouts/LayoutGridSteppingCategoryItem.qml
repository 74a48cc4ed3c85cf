import QtQuick 2.15

// A cell of the communicator for a phrase or a category of phrases: its picture, or else its text.
LayoutImageGridSteppingItem {
    id: cell

    property var categoryAppr: ({})
    readonly property alias textElement: label

    function setAppr(appr) {
        categoryAppr = Object.assign({}, appr)
        imageElement.setSourceFull(appr.source, appr.noscale)
        label.setText(appr.text)
        if (layout)
            layout.speech = appr.text
    }

    caption: label.text
    fillColor: {
        if (layout && layout.color)
            return layout.color
        return fullScreen && categoryAppr.isCategory !== false ? interfaceConfig.fsCategroyFill
                                                               : themeFill
    }

    LGSIText {
        id: label

        anchors.fill: cell.imageElement
        visible: !cell.categoryAppr.source
        fitted: true
        minimumFontSize: 15
        alwaysCenter: false
        color: cell.textColor
    }
}
