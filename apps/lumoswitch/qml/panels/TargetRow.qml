import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../scanning/choices.js" as Choices
import "../widgets" as Widgets

// One row of a TargetList.
RowLayout {
    id: row

    required property Item editor
    required property QtObject target
    required property int index

    spacing: UINative.scaleX(2)

    Widgets.CheckBox {
        checked: row.target.active
        rightPadding: 0
        tooltipText: interfaceConfig.targetInScanningTooltip
        Accessible.name: row.target.name || tooltipText
        onToggled: {
            row.target.active = checked
            main.config.markChanged()
        }
    }

    OrderArrows {
        index: row.index
        count: row.editor.targets.length
        opacity: row.target.active ? 1 : 0.5
        onMoved: row.editor.swap(index, to)
    }

    Widgets.ImageButton {
        size: UINative.scaleY(30)
        source: Choices.sizedPicture(row.target.image, size)
        enabled: row.editor.picturesEditable
        tooltipText: enabled ? interfaceConfig.targetImageTooltip : ""
        onClicked: row.editor.choosePicture(row.target)
    }

    Widgets.TextField {
        visible: row.editor.namesEditable
        text: row.target.name
        placeholderText: row.editor.namePlaceholder
        autoScroll: activeFocus
        Layout.fillWidth: true
        Accessible.name: text || placeholderText
        onTextEdited: main.config.markChanged()
        onEditingFinished: {
            if (text === row.target.name)
                return
            row.editor.nameEdited(row.target, text)
            main.config.markChanged()
        }
    }

    Widgets.SettingsInformation {
        visible: !row.editor.namesEditable
        text: row.target.name
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        leftPadding: UINative.scaleX(6)
        Layout.fillWidth: true
    }

    Widgets.ImageButton {
        visible: row.editor.settings !== null
        source: "qrc:/gfx/iconmonstr-gear-9.svg"
        tooltipText: interfaceConfig.targetSettingsTooltip
        onClicked: row.editor.openSettings(row.target, row)
    }
}
