import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0

// Buttons side by side, on as many lines as the window's width requires.
Flow {
    spacing: UINative.scaleX(6)
    Layout.fillWidth: true
    Layout.preferredWidth: 1
}
