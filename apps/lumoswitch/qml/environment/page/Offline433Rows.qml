import QtQuick 2.15
import "../../widgets" as Widgets

KindRows {
    id: editor

    readonly property var models: ["codeswitch", "selflearning", "bell"]
    readonly property var letters: "ABCDEFGHIJKLMNOP".split("")
    readonly property bool isBell: target.deviceModel === "bell"
    readonly property bool isSelfLearning: target.deviceModel === "selflearning"

    commands: isBell ? ["bell", "learn"] : ["on", "off", "learn"]

    GatewayChooser { rows: editor }

    Chooser {
        captionText: qsTr("Model")
        tooltipText: qsTr("Type of the receiving device")
        model: [qsTr("Code switch"), qsTr("Selflearning switch"), qsTr("Bell")]
        chosenIndex: editor.models.indexOf(editor.target.deviceModel)
        onActivated: editor.edit({ deviceModel: editor.models[index] })
    }

    Widgets.SpinBoxRow {
        visible: editor.isSelfLearning
        captionText: qsTr("House code")
        from: 1
        to: 67108863
        value: editor.target.houseCode
        onValueModified: editor.edit({ houseCode: value })
    }

    Widgets.SpinBoxRow {
        visible: !editor.isBell
        captionText: qsTr("Unit C.")
        tooltipText: qsTr("Unitcode of the signal")
        from: 1
        to: 16
        value: editor.target.unitcode
        onValueModified: editor.edit({ unitcode: value })
    }

    Chooser {
        visible: !editor.isSelfLearning
        captionText: qsTr("House")
        tooltipText: qsTr("Key code of the signal")
        model: editor.letters
        chosenIndex: editor.letters.indexOf(editor.target.keyCode)
        onActivated: editor.edit({ keyCode: editor.letters[index] })
    }
}
