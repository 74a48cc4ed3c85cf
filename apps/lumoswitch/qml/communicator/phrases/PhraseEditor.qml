import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../../widgets" as Widgets
import "editing.js" as Editing

// Edits the ready phrases and their categories. Nothing reaches the document before "Save".
Widgets.BaseWindow {
    id: editor

    required property PhrasesDocument document

    component ListButton: Widgets.Button { Layout.fillWidth: true }

    function open() {
        draft.document = main.clone(document.loadedPhrases)
        centerOnScreen()
        show()
        requestActivate()
    }

    function save() {
        const result = Editing.renumbered(draft.document)
        if (result) {
            document.loadedPhrases = main.clone(result)
            document.changed = true
            document.savePhrases()
        }
        failure.visible = !result || document.changed
        if (!failure.visible)
            finish()
    }

    function finish() {
        hide()
        closing(null)
    }

    title: qsTr("Phrase editor")
    flags: Qt.Dialog
    transientParent: main.lumoswitch.window
    // Not application-modal: the scanning windows are what the user edits with.
    modality: Qt.WindowModal
    color: "white"
    width: UINative.scaleX(760)
    height: UINative.scaleY(740)
    minimumWidth: UINative.scaleX(480)
    minimumHeight: page.implicitHeight + 2 * page.anchors.margins

    PhraseDraft {
        id: draft

        language: languageRow.codes[languageRow.currentIndex]
        onLanguageChanged: categoryList.editing = false
    }

    Widgets.FileChooser { id: pictureChooser; parentWindow: editor }

    ColumnLayout {
        id: page

        anchors { fill: parent; margins: UINative.scaleX(16) }
        spacing: UINative.scaleY(6)
        focus: true
        Keys.onEscapePressed: editor.finish()

        Widgets.ComboBoxRow {
            id: languageRow

            readonly property var codes: Object.keys(languageHolder.languages)

            enabled: !draft.marking
            captionText: qsTr("Language")
            model: codes.map(code => languageHolder.languages[code])
            currentIndex: Math.max(0, codes.indexOf(localeConfig.root.current))
        }

        Widgets.SettingsGroupCaption { text: qsTr("Categories") }

        EntryList {
            id: categoryList

            readonly property bool editable: draft.ownCategory && !draft.marking

            rows: draft.categoryRows
            currentIndex: draft.categoryIndex
            marks: draft.marks
            showsPictures: true
            onClicked: draft.clickCategory(index)
            onPictureClicked: pictureChooser.choose(url => draft.setPicture(index, url.toString()))
            onTextEdited: draft.setText(draft.category(), text)

            ListButton {
                text: qsTr("Edit"); enabled: categoryList.editable
                onClicked: categoryList.editing = !categoryList.editing
            }
            ListButton {
                text: qsTr("Add"); enabled: !draft.marking
                onClicked: {
                    draft.addCategory()
                    categoryList.editing = true
                }
            }
            ListButton { text: qsTr("Remove"); enabled: categoryList.editable; onClicked: draft.removeCategory() }
            ListButton {
                text: qsTr("Move up"); enabled: categoryList.editable && draft.categoryIndex > Editing.fixedRows
                onClicked: draft.moveCategory(-1)
            }
            ListButton { text: qsTr("Move down"); enabled: categoryList.editable; onClicked: draft.moveCategory(1) }
            ListButton {
                text: qsTr("Clear image"); enabled: !draft.marking
                onClicked: draft.setPicture(draft.categoryIndex, "")
            }
        }

        Widgets.SettingsGroupCaption { text: qsTr("Phrases") }

        EntryList {
            id: phraseList

            readonly property bool editable: draft.phraseIndex >= 0 && !draft.marking

            rows: draft.phraseRows
            currentIndex: draft.phraseIndex
            selectable: !draft.marking
            onClicked: draft.clickPhrase(index)
            onTextEdited: draft.setText(draft.phrase(), text)

            ListButton {
                text: qsTr("Edit"); enabled: phraseList.editable
                onClicked: phraseList.editing = !phraseList.editing
            }
            ListButton {
                text: qsTr("add"); enabled: draft.categoryIndex > 0 && !draft.marking
                onClicked: {
                    draft.addPhrase()
                    phraseList.editing = true
                }
            }
            ListButton {
                text: draft.marking ? qsTr("Done") : qsTr("set categories"); enabled: draft.phraseIndex >= 0
                onClicked: {
                    categoryList.editing = phraseList.editing = false
                    draft.toggleMarking()
                }
            }
            ListButton {
                text: qsTr("Remove from category"); enabled: phraseList.editable
                onClicked: draft.removePhrase()
            }
            ListButton { text: qsTr("Move up"); enabled: phraseList.editable; onClicked: draft.movePhrase(-1) }
            ListButton { text: qsTr("Move down"); enabled: phraseList.editable; onClicked: draft.movePhrase(1) }
        }

        RowLayout {
            spacing: UINative.scaleX(8)
            Layout.topMargin: UINative.scaleY(8)
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignRight

            Widgets.SettingsInformation {
                id: failure

                visible: false
                text: qsTr("The phrases could not be saved.")
                color: interfaceConfig.warningColor
            }
            Widgets.Button { text: qsTr("Save"); enabled: !draft.marking; onClicked: editor.save() }
            Widgets.Button { text: qsTr("Cancel"); onClicked: editor.finish() }
        }
    }
}
