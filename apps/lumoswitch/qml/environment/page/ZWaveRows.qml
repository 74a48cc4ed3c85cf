import QtQuick 2.15
import "../../widgets" as Widgets

KindRows {
    id: editor

    function setMode(useAssociation) {
        edit({ useAssociation: useAssociation })
        edit({ groupNumber: Math.max(group.from, Math.min(target.groupNumber, group.to)) })
    }

    Widgets.CaptionRow {
        captionText: qsTr("Send mode: ")

        Widgets.RadioButtonContainer {
            currentIndex: editor.target.useAssociation ? 0 : 1
            onActivated: editor.setMode(index === 0)

            Widgets.RadioButton { text: qsTr("Association"); tooltipText: qsTr("Use direct associations") }
            Widgets.RadioButton { text: qsTr("Scene"); tooltipText: qsTr("Set scene") }
        }
    }

    Widgets.SpinBoxRow {
        id: group

        captionText: qsTr("Group")
        tooltipText: qsTr("Used group")
        from: editor.target.useAssociation ? 2 : 0
        to: editor.target.useAssociation ? 64 : 79
        value: editor.target.groupNumber
        onValueModified: editor.edit({ groupNumber: value })
    }
}
