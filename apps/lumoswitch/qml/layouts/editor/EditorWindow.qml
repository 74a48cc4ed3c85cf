import QtQuick 2.15
import "../../widgets" as Widgets

// A dialog window of the layout editor. It blocks the window that it belongs to and no other,
// since the scanning windows may be what the user edits with.
Widgets.ContentWindow {
    id: dialog

    function open() {
        x = screen.virtualX + Math.round((screen.width - width) / 2)
        y = screen.virtualY + Math.round((screen.height - height) / 2)
        show()
        requestActivate()
    }

    flags: Qt.Dialog
    modality: transientParent ? Qt.WindowModal : Qt.NonModal

    Shortcut {
        sequence: "Escape"
        enabled: dialog.active
        onActivated: dialog.hide()
    }
}
