import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../widgets" as Widgets

// Edits the targets of a function: which are scanned, in which order, and under which picture and name.
// A target has `active`, `image` and `name`.
ColumnLayout {
    id: list

    // An array, made anew whenever the order changes.
    property var targets: []
    // Has swap(index, index).
    property QtObject owner
    property bool picturesEditable: true
    property bool namesEditable: true
    property string namePlaceholder
    // The rows of the pop-up behind a target's settings button, which read `openTarget`.
    property alias settings: popup.rows
    property QtObject openTarget

    // The handlers store the edit; the list marks the configuration as changed.
    signal pictureChosen(QtObject target, string image)
    signal nameEdited(QtObject target, string name)

    // The rows are rebuilt by these edits, so it is not they who carry them out.
    function swap(first, second) {
        owner.swap(first, second)
        main.config.markChanged()
    }

    function choosePicture(target) {
        picker.target = target
        fileChoser.choose(picker.take)
    }

    function openSettings(target, row) {
        openTarget = target
        popup.y = row.y + row.height
        popup.open()
    }

    // For owners that have removeItem(index).
    function removeOpenTarget() {
        owner.removeItem(targets.indexOf(openTarget))
        main.config.markChanged()
    }

    spacing: UINative.scaleY(2)
    onTargetsChanged: {
        if (!targets.includes(openTarget))
            popup.close()
    }

    Repeater {
        id: rows
        model: list.targets

        TargetRow { editor: list; target: rows.model[index]; Layout.fillWidth: true }
    }

    // The file dialog is not modal: the target, or the whole button, may be gone when it answers.
    QtObject {
        id: picker

        property QtObject target

        function take(url) {
            if (!picker || !picker.target)
                return
            list.pictureChosen(picker.target, url.toString())
            main.config.markChanged()
        }
    }

    Widgets.SettingsPopup { id: popup; x: (list.width - width) / 2 }
}
