import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../../widgets" as Widgets

// All settings of one target.
TargetRows {
    id: editor

    readonly property var commands: kindRows.item ? kindRows.item.commands : []
    readonly property var directCommands: ({
        on: { code: 1, text: qsTr("On"), tooltip: qsTr("Send an ON signal") },
        off: { code: 2, text: qsTr("Off"), tooltip: qsTr("Send an OFF signal") },
        bell: { code: 4, text: qsTr("Bell"), tooltip: qsTr("Send a BELL signal") },
        learn: { code: 32, text: qsTr("Learn"), tooltip: qsTr("Send a LEARN signal") }
    })

    signal imageWanted()

    RowLayout {
        spacing: UINative.scaleX(8)

        TargetImageButton { target: editor.target; size: UINative.scaleY(60); onClicked: editor.imageWanted() }

        Widgets.TextField {
            text: editor.target.name
            implicitWidth: UINative.scaleX(300)
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Accessible.name: qsTr("Name of the device")
            onTextEdited: main.config.markChanged()
            onEditingFinished: editor.target.name = text
        }
    }

    Widgets.ConfirmRow {
        id: removal

        messageText: qsTr("Remove device?")
        acceptText: qsTr("Yes")
        cancelText: qsTr("No")
        onConfirmed: {
            main.config.markChanged()
            deviceListManager.removeDevice(editor.target.targetId)
        }

        Widgets.Button { text: qsTr("Remove device"); onClicked: removal.ask() }
    }

    Loader {
        id: kindRows

        // These two carry the lining up of captions through the loader.
        readonly property real widestCaption: item ? item.widestCaption : 0
        readonly property real captionWidth: editor.captionWidth

        Layout.fillWidth: true
        Component.onCompleted: setSource(deviceListManager.kindOf(editor.target.sendingDevice).editor,
                                         { target: editor.target })
    }

    Widgets.SpinBoxRow {
        captionText: qsTr("Cycles")
        tooltipText: qsTr("How many times the command is send")
        from: 1
        to: 10
        value: editor.target.cycles
        onValueModified: editor.edit({ cycles: value })
    }

    Widgets.SliderRow {
        text: qsTr("Cycle period")
        tooltipText: qsTr("Time between to commands if more than one cycle")
        from: 100
        to: 5000
        value: editor.target.cyclePeriod
        unitScale: 1000
        fractionDigits: 1
        unitText: "s"
        onMoved: editor.edit({ cyclePeriod: Math.round(value) })
    }

    Widgets.CaptionRow {
        visible: editor.commands.length > 0
        captionText: qsTr("Functions")

        ButtonFlow {
            Repeater {
                model: editor.commands.map(name => editor.directCommands[name])

                Widgets.Button {
                    required property var modelData

                    diWidth: 70
                    text: modelData.text
                    tooltipText: modelData.tooltip
                    onClicked: editor.target.sendDirectCommand(modelData.code)
                }
            }
        }
    }
}
