import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import ".." as Layouts
import "../../widgets" as Widgets

LayoutEditorGridItem {
    id: preview

    readonly property string picture: appr.source || "noImage.png"

    implicitWidth: 40
    implicitHeight: 40

    editor: Widgets.CaptionRow {
        id: row

        captionText: qsTr("Image")

        T.Button {
            implicitWidth: 100
            implicitHeight: 100
            text: row.captionText
            background: Rectangle { border.color: "lightgray" }
            onClicked: pictureChooser.choose(url => preview.setAppr("source", url.toString()))

            Layouts.LGSIImage {
                anchors.fill: parent
                sourceString: preview.picture
                tint: interfaceConfig.text
            }

            Widgets.FocusFrame {}
            Widgets.FileChooser { id: pictureChooser; parentWindow: row.Window.window }
        }

        Item { Layout.fillWidth: true }
    }

    Layouts.LGSIImage {
        anchors.fill: parent
        sourceString: preview.picture
        tint: preview.textColor
    }
}
