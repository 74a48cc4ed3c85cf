import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

T.ComboBox {
    id: control

    property string delegateTextRole: ""
    property string tooltipText

    implicitWidth: UINative.scaleX(200)
    implicitHeight: interfaceConfig.controlHeight
    leftPadding: UINative.scaleX(10)
    rightPadding: height
    font: UINative.listLabelFont
    textRole: delegateTextRole
    opacity: enabled ? 1 : 0.45

    contentItem: Text {
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: interfaceConfig.text
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    indicator: Icon {
        x: control.width - width - y
        y: Math.round((control.height - height) / 2)
        size: UINative.scaleY(12)
        source: "qrc:/gfx/iconmonstr-arrow-28-1.svg"
        rotation: 90
    }

    background: Rectangle {
        radius: UINative.scaleX(5)
        color: Qt.darker(interfaceConfig.selectedTab, control.down ? 1.1 : 1)
    }

    delegate: T.ItemDelegate {
        id: entry

        width: control.width - 2
        height: interfaceConfig.controlHeight
        leftPadding: control.leftPadding
        // Read through the model's roles, so that the text follows a model that changes.
        text: {
            const role = control.delegateTextRole || control.textRole
            if (!role)
                return modelData
            return model[role] ?? modelData[role]
        }
        highlighted: control.highlightedIndex === index
        hoverEnabled: true
        background: Rectangle { color: entry.highlighted ? interfaceConfig.selectedTab : "transparent" }
        contentItem: Text {
            text: entry.text
            textFormat: Text.PlainText
            font: control.font
            color: interfaceConfig.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    popup: T.Popup {
        y: control.height
        width: control.width
        height: Math.min(contentItem.contentHeight, 10 * interfaceConfig.controlHeight) + 2 * padding
        margins: 0
        padding: 1
        background: Rectangle { border.color: interfaceConfig.disabled }
        contentItem: ListView {
            clip: true
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ScrollBar {}
        }
    }

    FocusFrame {}
    Tooltip { text: control.tooltipText }
}
