import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0

Item {
    implicitHeight: UINative.scaleY(11)
    width: parent.width
    Layout.fillWidth: true
    Layout.preferredWidth: 0

    Rectangle { y: UINative.scaleY(10); width: parent.width; height: UINative.scaleY(1); color: "lightgray" }
}
