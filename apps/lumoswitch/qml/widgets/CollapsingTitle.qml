import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

Item {
    id: control

    property bool collapsed: false
    property alias title: button.text
    property alias image: picture.source
    readonly property alias indicator: arrow

    signal changed()

    function collapse() {
        collapsed = true
        changed()
    }

    function expand() {
        collapsed = false
        changed()
    }

    function change() {
        collapsed ? expand() : collapse()
    }

    implicitWidth: UINative.scaleX(300)
    implicitHeight: UINative.scaleY(37)

    T.Button {
        id: button
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.change()

        FocusFrame {}
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: UINative.scaleX(5)
        spacing: UINative.scaleX(10)

        Icon {
            id: picture
            size: UINative.scaleY(24)
            source: "qrc:/gfx/iconmonstr-arrow-28.svg"
            scale: button.hovered ? 1.1 : 1
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: UINative.settingsTitleFont
            color: interfaceConfig.text
        }

        Icon {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            size: UINative.scaleY(12)
            source: "qrc:/gfx/iconmonstr-arrow-28-1.svg"
            rotation: control.collapsed ? 0 : 90
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: UINative.scaleY(1)
        visible: !control.collapsed
        color: "lightgray"
    }
}
