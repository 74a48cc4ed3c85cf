import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import UINative 1.0
import "../../widgets" as Widgets

// The dialog in which a keyboard layout is chosen, and the user's own are made and edited.
// Edits go straight into the layouts, so they stay whichever way the dialog is closed.
Item {
    id: editor

    // The checked layout.
    property int current: 1
    // The layouts that have been opened for editing.
    property var opened: []
    // The KeyboardStepping whose layouts are shown.
    property QtObject targetStepping
    readonly property var layoutListModel: targetStepping ? targetStepping.layoutsC.layouts : null
    property alias parentWindow: dialog.transientParent
    readonly property alias window: dialog
    readonly property alias pages: pages
    readonly property alias question: question

    signal closing(int newId)

    function open() {
        opened = []
        generateModel()
        pages.clear()
        pages.push(listPage)
        dialog.open()
    }

    function generateModel() {
        targetStepping.layoutsC.generateModel()
    }

    function addToOpened(id) {
        if (!opened.includes(id))
            opened = opened.concat(id)
    }

    function edit(id) {
        addToOpened(id)
        const page = openPage(targetStepping.layoutsC.getLayoutById(id), true)
        page.nameChanged.connect(generateModel)
    }

    function remove(id) {
        if (current === id)
            current = targetStepping.layoutsC.defaultLayoutId
        targetStepping.removeLayout(id)
    }

    function openPage(node, isLayout) {
        const page = pages.push(gridPage, { root: isLayout })
        page.setLayout(node)
        return page
    }

    visible: false

    EditorWindow {
        id: dialog

        title: qsTr("Layout editting")
        // Room for the seven columns of a built-in layout.
        width: UINative.scaleX(800)
        height: UINative.scaleY(700)

        onVisibleChanged: {
            if (!visible)
                editor.closing(editor.current)
        }

        content: ColumnLayout {
            spacing: UINative.scaleY(8)

            T.StackView {
                id: pages

                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Row {
                spacing: UINative.scaleX(8)
                Layout.alignment: Qt.AlignRight

                Widgets.Button {
                    diWidth: 100
                    text: qsTr("Ok")
                    onClicked: {
                        editor.targetStepping.setLayoutById(editor.current)
                        dialog.hide()
                    }
                }

                Widgets.Button {
                    diWidth: 100
                    text: qsTr("Cancel")
                    onClicked: dialog.hide()
                }
            }
        }
    }

    Widgets.MessageWindow {
        id: question

        property var action

        function ask(message, consent, onConsent) {
            text = message
            answers = [consent, qsTr("Cancel")]
            action = onConsent
            open()
        }

        transientParent: dialog
        title: qsTr("Remove")
        question: true

        onAnswered: {
            if (index === 0)
                action()
        }
    }

    Component {
        id: listPage

        LayoutEditorList {
            model: editor.layoutListModel
            current: editor.current

            onChecked: editor.current = layoutId
            onCopy: editor.targetStepping.copyLayout(layoutId)
            onEdit: editor.edit(layoutId)
            onRemove: question.ask(qsTr("Remove?"), qsTr("OK"), () => editor.remove(layoutId))
        }
    }

    Component {
        id: gridPage

        LayoutEditorGridPage {
            T.StackView.onActivating: refresh()
            onOpenNode: editor.openPage(node, false)
            onRemovalWanted: question.ask(qsTr("Remove item?"), qsTr("Yes"), () => remove(index))
            onBack: pages.pop()
        }
    }
}
