import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/widgets" as Widgets
import "../controls.js" as Controls

TestCase {
    id: test

    readonly property int delayElsewhere: main.config.root.stepping.delay

    name: "Rows"
    width: 700
    height: 640
    visible: true
    when: windowShown

    Widgets.SettingsPage {
        id: page

        x: 10
        width: 680

        Widgets.SettingsGroupCaption { text: "Group" }
        Widgets.ConfigSlider {
            id: delay
            key: "stepping.delay"; text: "Delay"; from: 500; to: 5000; unitScale: 1000; fractionDigits: 1; unitText: "s"
        }
        Widgets.ConfigCheckBox { id: speak; key: "not.there.yet"; text: "Speak"; tooltipText: "Speaks" }
        Widgets.ColumnLayout {
            Widgets.ConfigComboBox {
                id: side
                key: "handsfree.wakeupSide"; captionText: "A caption that is longer than the others"
                model: ["At left", "On top", "Below"]; values: ["Left", "Top", "Bottom"]
            }
        }
        Widgets.ConfigSpinBox {
            id: lines; key: "vocabulary.erosionThres"; captionText: "Lines"; to: 20; unitText: "lines"
        }
        Widgets.ConfigTextField { id: code; key: "fullScreen.exitCode.code"; captionText: "Code" }
        Widgets.ConfigColorRow { key: "guide.color"; captionText: "Guide" }
        Widgets.ConfigRadioButtons {
            id: mode
            key: "guide.useMode"; text: "Mode"
            Widgets.RadioButton { text: "None" }
            Widgets.RadioButton { text: "Moving"; icon.source: "qrc:/gfx/sleep.svg" }
            Widgets.RadioButton { text: "Always"; small: true }
        }
        Widgets.SettingsPanelColumnDivider {}
        Widgets.ConfirmingCheckRow { id: listen; checkText: "Listen"; messageText: "Really?" }
        Widgets.CommandLineCommandRow { id: command; captionText: "Command"; executeText: "lumoswitch -b 1" }
        Widgets.LanguageSelectRow { id: language }
        Widgets.ComboBoxRow { id: types; captionText: "Type"; model: clickTypeModel; delegateTextRole: "name" }
        Widgets.ToggleSwitch { text: "Toggle"; checked: true }
    }

    SignalSpy { id: saves; target: listen; signalName: "shouldSave" }

    function initTestCase() {
        tryVerify(() => window.visible && config.acceptSave, 30000)
        window.minimize()
        test.Window.window.requestActivate()
        tryVerify(() => test.Window.active, 30000)
        desktop.screenshot("rows")
    }

    function init() {
        config.changed = false
        config.persistent = {}
    }

    function click(name) {
        waitForItemPolished(page)
        mouseClick(Controls.find(page, name))
    }

    function test_anEditReachesOtherBindingsAndTheRowKeepsFollowing() {
        compare(delay.valueText, "1.5 s")
        mouseClick(delay.slider, delay.slider.width * 0.47)
        compare(delayElsewhere % 100, 0, "Stored as it is shown")
        compare(delay.valueText, (delayElsewhere / 1000).toFixed(1) + " s")
        verify(delayElsewhere > 1500 && config.changed)

        const before = delayElsewhere
        keyClick(Qt.Key_Right)
        compare(delayElsewhere, before + 100)
        config.saveLumoswitch()
        compare(delayElsewhere, before + 100)

        config.store("stepping.delay", 900)
        compare(delay.value, 900)
        verify(!config.changed)
    }

    function test_everyRowWritesItsKeyAndFollowsIt() {
        const shown = () => [speak.checked, side.currentText, lines.value, code.text, mode.currentIndex]
        const defaults = shown()
        compare(defaults, [false, "On top", 3, "60917", 0])

        click("Speak")
        click("Always")
        side.comboBox.forceActiveFocus()
        keyClick(Qt.Key_Down)
        lines.spinBox.contentItem.forceActiveFocus()
        lines.spinBox.contentItem.selectAll()
        keyClick("7")
        keyClick(Qt.Key_Return)
        code.field.forceActiveFocus()
        keyClick(Qt.Key_End)
        keyClick("1")
        compare(["not.there.yet", "handsfree.wakeupSide", "vocabulary.erosionThres", "fullScreen.exitCode.code",
                 "guide.useMode"].map(key => config.value(key)), [true, "Bottom", 7, "609171", 2])

        init()
        compare(shown(), defaults)
        compare(mode.radioButtons().map(button => button.checked), [true, false, false])
        verify(!config.changed)
    }

    function test_captionsLineUpAcrossNestedColumns() {
        compare(delay.slider.mapToItem(page, 0, 0).x, side.comboBox.mapToItem(page, 0, 0).x)
    }

    function test_aConfirmingRowIsTickedOnlyOnceAccepted() {
        click("Listen")
        click("Cancel")
        compare([listen.checked, Controls.find(page, "Listen").checked, saves.count], [false, false, 0])
        click("Listen")
        click("Accept")
        compare([listen.checked, Controls.find(page, "Listen").checked, saves.count], [true, true, 1])
        click("Listen")
        compare([listen.checked, Controls.find(page, "Listen").checked, saves.count], [false, false, 2])
    }

    function test_aCommandIsCopiedByAClick() {
        click("Command")
        code.field.selectAll()
        code.field.paste()
        compare(code.text, "lumoswitch -b 1")
    }

    function test_aLongCommandShowsItsBeginning() {
        waitForItemPolished(page)
        const field = Controls.find(page, "Command")
        command.executeText = "\"" + "/a/long/way/to/".repeat(20) + "lumoswitch\" -m -b 0 -f 0"
        compare(field.positionAt(field.leftPadding + 1, field.height / 2), 0)
        command.executeText = "lumoswitch -b 1"
    }

    function test_listEntries_data() {
        return [{ tag: "texts", row: language, entry: "German" }, { tag: "roles", row: types, entry: "Right" }]
    }

    function test_listEntries(data) {
        mouseClick(data.row.comboBox)
        const entry = () => Controls.find(data.row.comboBox.popup.contentItem, data.entry)
        tryVerify(entry, 30000)
        mouseClick(entry())
        compare(data.row.currentText, data.entry)
    }

    function test_aTooltipComesLateAndGoesAway() {
        const shown = () => Controls.findAll(test.Window.contentItem, item => item.text === "Speaks").length > 0
        mouseMove(speak, 5, 5)
        verify(!shown())
        tryVerify(shown, 30000)
        mouseMove(test, 690, 630)
        tryVerify(() => !shown(), 30000)
    }

    // Such as one on a tab that is left while the pointer rests on it.
    function test_aHiddenControlTakesItsTooltipAlong() {
        mouseMove(speak, 5, 5)
        tryVerify(() => speak.ToolTip.visible)
        speak.visible = false
        const shown = speak.ToolTip.visible
        speak.visible = true
        verify(!shown)
    }
}
