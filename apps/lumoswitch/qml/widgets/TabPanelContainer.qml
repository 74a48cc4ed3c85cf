import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

// The frame under a tab bar, which closes its top. With one child it takes that child's implicit size.
T.Pane {
    id: frame

    readonly property int borderWidth: UINative.scaleX(2)

    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: borderWidth + UINative.scaleX(4)

    background: Item {
        Rectangle { width: frame.borderWidth; height: parent.height; color: "black" }
        Rectangle { x: parent.width - width; width: frame.borderWidth; height: parent.height; color: "black" }
        Rectangle { y: parent.height - height; width: parent.width; height: frame.borderWidth; color: "black" }
    }
}
