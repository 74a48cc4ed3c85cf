import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import UINative 1.0
import "../widgets" as Widgets

ChoicePanel {
    id: panel

    title: qsTr("Application")
    tooltipText: qsTr("Shortcut")
    icon: "qrc:/gfx/iconmonstr-computer-8.svg"
    functionNumber: 3
    settingsKey: "favoriteActuator"
    speakSetting: "speakOnFavorite"
    identifiedBy: "name"
    dialog: favoritesStepDialog

    actuator: FavoriteActuator { explorer: folder }
    items: Array.from(folder.list)
    onPerform: item.execute()

    controls: RowLayout {
        spacing: UINative.scaleX(8)

        Widgets.SettingsInformation {
            visible: folder.empty
            text: qsTr("Add some favorites")
            Layout.fillWidth: true
        }

        TargetList {
            id: favorites

            visible: !folder.empty
            targets: panel.items
            owner: folder
            namesEditable: false
            onPictureChosen: target.image = image

            settings: TargetActions {
                list: favorites
                command: panel.commandFor(favorites.openTarget.name)
                defaultImage: favorites.openTarget.defaultImage
                removable: false
            }
        }

        Widgets.ImageButton {
            source: "qrc:/gfx/folder.svg"
            size: UINative.scaleY(30)
            tooltipText: qsTr("Open favorites folder")
            Layout.alignment: Qt.AlignTop
            onClicked: folder.openFavoritesFolder()
        }
    }

    FavoritesExplorer { id: folder }
}
