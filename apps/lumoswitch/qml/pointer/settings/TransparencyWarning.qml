import "../../widgets" as Widgets

// Stands beside a setting that needs transparent windows while there are none, and explains that when clicked.
Widgets.IconButton {
    visible: !systemTasksModule.transparensyEnabled
    source: "qrc:/gfx/ErrorRed.svg"
    tooltipText: qsTr("Why is this unavailable?")
    onClicked: transparensyError.showError(false)
}
