import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import UINative 1.0
import "../../widgets" as Widgets

// One row of the device list. A click on its name selects it.
T.Button {
    id: row

    property QtObject target
    property bool selected: false

    signal imageWanted()

    implicitHeight: implicitContentHeight
    text: target.name
    hoverEnabled: true
    Layout.fillWidth: true

    background: Rectangle {
        radius: UINative.scaleX(3)
        color: row.selected ? interfaceConfig.stepping.highlight.fill
                            : row.hovered ? interfaceConfig.hoverFill : "transparent"
    }

    contentItem: RowLayout {
        TargetImageButton { target: row.target; size: UINative.scaleY(28); onClicked: row.imageWanted() }

        Widgets.IconButton {
            source: "qrc:/gfx/iconmonstr-arrow-7.svg"
            image.rotation: 90
            tooltipText: qsTr("Send signal")
            onClicked: row.target.actuate()
        }

        Text {
            text: row.text
            textFormat: Text.PlainText
            font: UINative.widgetLabelFont
            color: interfaceConfig.text
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }

    Widgets.FocusFrame {}
}
