import QtQuick 2.15
import UINative 1.0
import "../../widgets" as Widgets

// Offers the built-in icons as the picture of a target.
Widgets.BaseWindow {
    id: chooser

    property QtObject target

    function chooseFor(newTarget) {
        target = newTarget
        centerOnScreen()
        show()
        raise()
        requestActivate()
    }

    function take(image) {
        if (target) {
            target.image = image
            main.config.markChanged()
        }
        hide()
    }

    title: qsTr("Device image")
    flags: Qt.Dialog
    color: "white"
    width: 8 * UINative.scaleX(100) + UINative.scaleX(24)
    height: 5.5 * UINative.scaleY(100)

    content: Widgets.ScrollArea {
        id: area

        focus: true
        Keys.onEscapePressed: chooser.hide()

        Flow {
            width: area.availableWidth

            Repeater {
                model: chooser.visible ? Array.from(iconEnumerator.images).map(image => image.name) : []

                Widgets.IconButton {
                    required property string modelData

                    width: UINative.scaleX(100)
                    height: UINative.scaleY(100)
                    size: UINative.scaleY(70)
                    source: `image://icons/${modelData};${size}x${size}`
                    text: modelData
                    onClicked: chooser.take("image://icons/" + modelData)
                }
            }
        }
    }
}
