import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

T.TabButton {
    id: control

    property bool shouldExist: true
    property string tooltipText
    readonly property int borderWidth: Math.max(UINative.scaleX(2), 1)
    readonly property bool branded: checked && interfaceConfig.parvelEdition
    readonly property color inkColor: branded ? "white" : "black"
    readonly property real pictureWidth: picture.visible ? picture.width + (text ? spacing : 0) : 0
    // The Parvel edition writes every tab in capitals.
    readonly property string shownText: interfaceConfig.parvelEdition ? text.toUpperCase() : text

    // Measured in bold, so that selecting a tab moves none of the others.
    implicitWidth: Math.ceil(boldText.advanceWidth) + pictureWidth + leftPadding + rightPadding
    implicitHeight: Math.ceil(implicitContentHeight) + UINative.scaleY(10)
    horizontalPadding: UINative.scaleX(4) + borderWidth
    spacing: UINative.scaleX(3)
    font: checked ? UINative.widgetLabelFontBold : UINative.widgetLabelFont
    hoverEnabled: true
    Accessible.name: text || tooltipText

    contentItem: Text {
        leftPadding: control.pictureWidth
        text: control.shownText
        font: control.font
        color: control.inkColor
        elide: Text.ElideMiddle
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: control.checked ? "black" : interfaceConfig.disabled

        Rectangle {
            anchors.fill: parent
            anchors.margins: control.checked ? control.borderWidth : 1
            anchors.rightMargin: control.checked || control.T.TabBar.index === control.T.TabBar.tabBar.count - 1
                                 ? anchors.margins : 0
            anchors.bottomMargin: 0
            color: control.branded ? interfaceConfig.parvelColor
                                   : control.checked || control.hovered ? "white" : interfaceConfig.hoverFill
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: control.borderWidth
            visible: !control.checked
            color: "black"
        }
    }

    Icon {
        id: picture
        x: control.text ? control.leftPadding : Math.round((control.width - width) / 2)
        anchors.verticalCenter: parent.verticalCenter
        visible: source.toString() !== ""
        size: Math.max(1, control.height - 2 * (control.spacing + control.borderWidth))
        source: control.icon.source
        color: control.inkColor
    }

    TextMetrics { id: boldText; text: control.shownText; font: UINative.widgetLabelFontBold }
    FocusFrame {}
    Tooltip { text: control.tooltipText }
}
