import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import UINative 1.0

// A caption and a sample of `pickedColor`. A click on the sample asks for another colour and reports it.
CaptionRow {
    id: row

    property color pickedColor: "black"

    signal colorChosen(string newColor)

    T.Button {
        implicitWidth: UINative.scaleX(30)
        implicitHeight: UINative.scaleY(30)
        background: Rectangle { color: row.pickedColor; border.color: "black" }
        Accessible.name: row.captionText.trim()
        onClicked: guideColorDialog.choose(row.pickedColor, chosen => row.colorChosen(chosen), Window.window)

        FocusFrame { anchors.margins: -3 }
        Tooltip { text: row.tooltipText }
    }
}
