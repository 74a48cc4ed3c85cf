import QtQuick 2.15
import UINative 1.0

// The box of a control that is typed into.
Rectangle {
    radius: UINative.scaleX(3)
    border.color: parent && parent.activeFocus ? interfaceConfig.focusColor : interfaceConfig.disabled
}
