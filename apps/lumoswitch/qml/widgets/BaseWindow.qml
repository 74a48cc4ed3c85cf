import QtQuick 2.15
import QtQuick.Window 2.15

// A window that holds one `content` item and reports how it is shown.
Window {
    id: base

    property Item content: null
    readonly property alias contentHolder: holder

    signal windowed()
    signal minimized()
    signal maximized()
    signal hidden()

    function centerOnScreen() {
        x = screen.virtualX + Math.round((screen.width - width) / 2)
        y = screen.virtualY + Math.round((screen.height - height) / 2)
    }

    // Stands on its own, whichever window it is declared in: that one may well be hidden.
    transientParent: null

    onContentChanged: {
        if (content) {
            content.parent = holder
            content.anchors.fill = holder
        }
    }

    onVisibilityChanged: {
        switch (base.visibility) {
        case Window.Windowed: return windowed()
        case Window.Minimized: return minimized()
        case Window.Maximized: return maximized()
        case Window.Hidden: return hidden()
        }
    }

    Item { id: holder; anchors.fill: parent }
}
