import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

// Settings that pop up over the window until a press outside them. They exist only meanwhile.
T.Popup {
    id: popup

    property Component rows

    width: UINative.scaleX(380)
    implicitHeight: loader.implicitHeight + topPadding + bottomPadding
    margins: UINative.scaleX(6)
    padding: UINative.scaleX(16)
    rightPadding: UINative.scaleX(2)
    modal: true
    focus: true

    T.Overlay.modal: Rectangle { color: "#30000000" }
    background: Rectangle { radius: UINative.scaleX(6); border.color: interfaceConfig.unselectedTab }

    contentItem: ScrollArea {
        id: area
        contentHeight: loader.height
        interactive: contentHeight > height

        Loader {
            id: loader
            width: area.availableWidth
            active: popup.visible
            sourceComponent: popup.rows
        }
    }
}
