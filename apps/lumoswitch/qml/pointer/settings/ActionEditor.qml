import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../../shell/dwellactions.js" as DwellActions
import "../../widgets" as Widgets
import "actionediting.js" as Editing

// Edits the action at `index` of `list`, unless it is a built-in one.
Widgets.ColumnLayout {
    id: editor

    required property DwellTimes times
    property ListModel list: null
    property int index: -1
    // A copy of the entry, replaced at every edit.
    property var action: none
    readonly property var none: ({ name: "", image: "", clickType: "", clickParameter: {}, defaultAction: true })

    function reload() {
        action = list ? main.saveDwellClickActions(list)[index] : none
    }

    function edit(changes) {
        const edited = Object.assign({}, action, changes)
        DwellActions.applyStandardLook(edited, clickTypeModel, hotkeysModel)
        list.set(index, edited)
        main.config.markChanged()
        reload()
    }

    function rename(name) {
        if (name !== action.name)
            edit({ name: name, defaultName: name === clickTypeModel.getElementByClickType(action.clickType).name })
    }

    function chooseType(clickType) {
        edit(Editing.typeChanges(clickType, times.timeFor(clickType) ?? times.waitTime,
                                 main.config.root.handsfree.useDefaultLeft))
    }

    visible: !action.defaultAction
    onListChanged: reload()

    Widgets.SettingsGroupCaption { text: qsTr("Selected action"); topPadding: UINative.scaleY(10) }
    Widgets.TextFieldRow { captionText: qsTr("Name"); text: editor.action.name; onTextEdited: editor.rename(text) }
    Widgets.ComboBoxRow {
        captionText: qsTr("Type")
        model: clickTypeModel
        delegateTextRole: "name"
        currentIndex: Array.from({ length: model.count }, (_, row) => model.get(row).clickType)
                           .indexOf(editor.action.clickType)
        onActivated: editor.chooseType(model.get(index).clickType)
    }

    RowLayout {
        Widgets.Button {
            text: qsTr("Select image")
            onClicked: fileChoser.choose(url => editor.edit({ image: url.toString(), defaultImage: false }))
        }
        Widgets.Button { text: qsTr("Reset image"); onClicked: editor.edit({ defaultImage: true }) }
    }

    Widgets.SliderRow {
        visible: editor.action.clickType.startsWith("Scroll")
        text: qsTr("Scroll amount"); from: 1; to: 40; fractionDigits: 0
        value: Math.abs(editor.action.clickParameter.wheelAmount ?? 1)
        onMoved: {
            const wheelAmount = editor.action.clickType === "ScrollDown" ? -value : value
            editor.edit({ clickParameter: { wheelAmount } })
        }
    }

    HotkeyActionRows { visible: action.clickType === "Hotkey"; action: editor.action; onEdited: editor.edit(changes) }
}
