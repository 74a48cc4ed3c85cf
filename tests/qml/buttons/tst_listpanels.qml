import QtQuick 2.15
import Buttons 1.0
import ".."

ButtonTestCase {
    name: "ListPanels"

    // A button with these active texts, which records what it carries out and how often it is done.
    function addTexts(strings, image) {
        const items = strings.map((string, index) => ({
            string: string, targetId: index, active: true, image: image ?? "image://gfx/Ab.svg"
        }))
        const panel = addButton({ currentActuator: "TextActuator", textActuator: { write: false, items: items } })
        const record = { panel: panel, performed: [], done: 0 }
        panel.functions.panelFor(2).perform.connect(item => record.performed.push(item.string))
        panel.button.actuator.jobsDone.connect(() => ++record.done)
        return record
    }

    function init() {
        clock.freeze()
    }

    function test_aPressActsAtOnceUnlessThereIsAChoice_data() {
        return [
            { tag: "none", texts: [], performed: [] },
            { tag: "one", texts: ["a"], performed: ["a"] },
            { tag: "texts", texts: ["a", "b"], dialog: textStepDialog, performed: ["b"] },
            { tag: "pictures", texts: ["a", "b"], image: "image://gfx/save.svg", dialog: textImageStepDialog,
              performed: ["b"] }
        ]
    }

    function test_aPressActsAtOnceUnlessThereIsAChoice(data) {
        const texts = addTexts(data.texts, data.image)
        tap(texts.panel)
        if (data.dialog) {
            verify(data.dialog.visible)
            compare([texts.panel.button.flags, texts.done], [ButtonModel.BypassPressDelay, 0])
            clock.pass(2000)
            tap(texts.panel)
            verify(!data.dialog.visible)
        }
        compare([texts.performed, texts.done, texts.panel.button.flags], [data.performed, 1, 0])
    }

    function test_aDialogServesOnlyItsOwnerAndGoesWithIt() {
        const first = addTexts(["a", "b"]), second = addTexts(["x", "y"])
        tap(first.panel)
        tap(second.panel)
        textStepDialog.clickSelect(first.panel.button.actuator.items[1])
        compare([first.performed, second.performed, second.done], [["b"], [], 1])

        tap(second.panel)
        buttons.remove(second.panel.button)
        verify(!textStepDialog.visible && !textStepDialog.owner)
    }

    function test_aTextIsSpokenWithoutBeingWritten() {
        const texts = addTexts(["hello"])
        press(control("Speak", texts.panel))
        let spoken = 0
        const count = () => ++spoken
        sapi.feeding.connect(count)
        tap(texts.panel)
        sapi.feeding.disconnect(count)
        compare(spoken, 1)
    }

    function test_textsAreAddedOrderedEditedAndRemoved() {
        const panel = addTexts(["a", "b"]).panel
        const strings = () => Array.from(panel.button.actuator.items).map(item => item.string)
        press(control("Add text to scanning list", panel))
        verify(!config.changed, "An empty field adds nothing")

        enter(control("Type a new text", panel), "c")
        const up = () => controls(interfaceConfig.moveUpTooltip, panel)
        compare(up().map(arrow => arrow.active), [false, true, true])
        press(up()[2])
        compare(strings(), ["a", "c", "b"])

        enter(controls("b", panel).find(item => item.selectByMouse), "bx")
        press(controls(interfaceConfig.targetImageTooltip, panel)[1])
        fileChoser.close()
        fileChoser.returnSignal("qrc:/gfx/noImage.png")
        press(controls(interfaceConfig.targetSettingsTooltip, panel)[1])
        press(control("End with enter"))
        verify(control("Use this").text.endsWith(` -m -b ${panel.button.identifier} -f 2 -t 2`))
        compare(savedEntry(panel.button).textActuator.items.map(item => [item.string, item.image, item.endWithEnter]),
                [["a", "image://gfx/Ab.svg", false], ["c", "qrc:/gfx/noImage.png", true],
                 ["bx", "image://gfx/Ab.svg", false]])

        press(control("Remove"))
        compare([strings(), controls("Remove").length, config.changed], [["a", "bx"], 0, true])
    }

    function test_aPresetSetsTheWholeHotkey() {
        const panel = addButton({ currentActuator: "HotkeyActuator" })
        press(control("Add hotkey to scanning list", panel))
        const hotkey = panel.button.actuator.items[0]
        compare([hotkey.string, hotkey.active], ["", true])
        hotkey.code = 30
        hotkey.useCtrl = true

        press(control(interfaceConfig.targetSettingsTooltip, panel))
        const presets = control("Preset hotkeys")
        presets.activated(presets.find("Close window"))
        compare([hotkey.string, hotkey.vkCode, hotkey.code, hotkey.useAlt, hotkey.useCtrl, hotkey.image],
                ["Close window", 0x73, 0, true, false, "image://gfx/iconmonstr-x-mark-5.svg;30x30"])
        verify(controls("F4").length)

        press(control("Clear picture"))
        compare(hotkey.image, "image://gfx/Ab.svg;30x30")
    }
}
