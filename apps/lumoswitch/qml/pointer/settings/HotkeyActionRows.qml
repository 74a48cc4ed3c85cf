import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../widgets" as Widgets
import "actionediting.js" as Editing

// The chord of a hotkey action, and whether it repeats.
Widgets.ColumnLayout {
    id: rows

    required property var action

    // New values for fields of the action.
    signal edited(var changes)

    function showKey() { keyField.setFieldText(action.clickParameter.eventKey ?? 0) }

    onActionChanged: showKey()

    Widgets.ComboBoxRow {
        captionText: qsTr("Predefined")
        model: hotkeysModel
        delegateTextRole: "text"
        currentIndex: hotkeysModel.checkIfPredefined(rows.action.clickParameter)
        onActivated: rows.edited(Editing.presetChanges(hotkeysModel.get(index)))
    }

    Widgets.CaptionRow {
        captionText: qsTr("Key")

        Widgets.KeyField {
            id: keyField
            onChanged: rows.edited({ clickParameter: Editing.keyParameter(scanCode, lastEventKey, isScanCode, flags) })
        }
    }

    Widgets.CaptionRow {
        captionText: qsTr("Modifiers")

        Flow {
            Layout.fillWidth: true

            Repeater {
                model: [["shift", qsTr("Shift")], ["ctrl", qsTr("Control")],
                        ["alt", qsTr("Alt")], ["windows", qsTr("Windows")]]

                Widgets.CheckBox {
                    required property var modelData
                    readonly property var chord: rows.action.clickParameter

                    text: modelData[1]
                    rightPadding: 2 * spacing
                    checked: Boolean(chord[modelData[0]])
                    onToggled: rows.edited({ clickParameter: Object.assign({}, chord, { [modelData[0]]: checked }) })
                }
            }
        }
    }

    Widgets.CheckBox {
        text: qsTr("Repeats"); checked: Boolean(rows.action.repeats); onToggled: rows.edited({ repeats: checked })
    }
}
