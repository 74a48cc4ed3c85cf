import QtQuick 2.15

// A page of the settings window, built when it is first shown.
Loader {
    // The text of its tab.
    property string title

    width: parent.width
    visible: false
    active: false
    onVisibleChanged: {
        if (visible)
            active = true
    }
}
