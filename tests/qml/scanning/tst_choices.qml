import QtQuick 2.15
import QtTest 1.15
import Buttons 1.0
import "../controls.js" as Controls

// The picture and text dialogs, and the rule by which the panels share them.
TestCase {
    id: test

    readonly property var dialogs: [{ tag: "pictures", dialog: favoritesStepDialog },
                                    { tag: "texts", dialog: textStepDialog }]
    property var first
    property var second

    name: "Choices"

    Component { id: panelComponent; Panel {} }

    function initTestCase() {
        sapi.muteProgramVoice = true
        clock.freeze()
    }

    function init() {
        main.config.store("stepping", { delay: 1500, firstStepDelay: 300, repeats: 1, fontSize: 22, iconSize: 100 })
        main.config.store("speakOnFavorite", false)
        first = createTemporaryObject(panelComponent, test)
        second = createTemporaryObject(panelComponent, test)
    }

    // A name in brackets is that of an inactive item.
    function items(...names) {
        return names.map((name, index) => ({
            name: name, targetId: index, active: !name.startsWith("("), image: "image://gfx/Ab.svg"
        }))
    }

    function press(panel, dialog, offered, repeat) {
        panel.choice.press(panel.pressEvent(repeat), dialog, offered || items("tea", "(milk)", "water"))
    }

    function verifyFree(dialog) {
        verify(!dialog.visible)
        compare(dialog.owner, null)
        verify(switchContainer.allowFullscreenToOpen())
    }

    function click(dialog, name) {
        const entry = Controls.findAll(dialog.contentItem, item => item.entry && item.entry.name === name)[0]
        tryVerify(() => entry.x + entry.y > 0)
        mouseClick(entry)
    }

    function test_scanAndFallOut_data() { return dialogs }
    function test_scanAndFallOut({ dialog }) {
        main.config.store("stepping.repeats", 2)
        press(first, dialog)
        compare(first.button.flags, ButtonModel.BypassPressDelay)
        verify(!switchContainer.allowFullscreenToOpen())
        for (const [name, length] of [["tea", 1900], ["water", 1600], ["tea", 1600], ["water", 1600]]) {
            compare(dialog.item.name, name)
            clock.pass(length - 100)
            compare([dialog.item.name, dialog.visible], [name, true])
            clock.pass(100)
        }
        verifyFree(dialog)
        compare(first.log, ["done"])
        compare(first.button.flags, 0)
    }

    function test_claimedAgainAtOnce() {
        press(first, textStepDialog)
        textStepDialog.close()
        press(second, textStepDialog)
        compare([first.log, second.log, textStepDialog.owner], [["done"], [], second.choice])
        second.choice.cancel()
    }

    function test_choose_data() { return dialogs }
    function test_choose({ dialog }) {
        press(first, dialog)
        clock.pass(1900)
        press(first, dialog, null, true)
        verify(dialog.visible, "a held switch chooses nothing")
        press(first, dialog)
        verifyFree(dialog)
        compare(first.log, ["water"])
        compare(first.button.flags, 0)
    }

    function test_noDialogForOneItemOrNone() {
        press(first, textStepDialog, items("(tea)", "milk"))
        press(first, textStepDialog, items("(tea)"))
        compare(first.log, ["milk", "done"])
        verifyFree(textStepDialog)
    }

    function test_actingOnRelease() {
        first.choice.actsOnRelease = true
        press(first, favoritesStepDialog)
        first.choice.release(first.releaseEvent())
        press(first, favoritesStepDialog)
        first.choice.release(first.releaseEvent(2000, true))
        press(first, favoritesStepDialog, null, true)
        verifyFree(favoritesStepDialog)
        compare(first.log, [])
        first.choice.release(first.releaseEvent())
        first.choice.release(first.releaseEvent())
        compare(first.log, ["tea"])
    }

    function test_contention_data() { return dialogs }
    function test_contention({ dialog }) {
        press(first, dialog)
        press(second, dialog, items("lamp", "radio", "door"))
        compare([second.log, second.button.flags, dialog.item.name], [["done"], 0, "tea"])

        click(dialog, "water")
        compare([first.log, second.log], [["water"], ["done"]])
        verifyFree(dialog)

        press(second, dialog, items("lamp", "radio"))
        press(second, dialog)
        compare([first.log, second.log], [["water"], ["done", "lamp"]])
    }

    function test_claimEnds_data() {
        return [
            { tag: "panel destroyed", happen: panel => panel.destroy() },
            { tag: "button gone", happen: panel => panel.button = null },
            { tag: "other function", happen: panel => panel.button.actuator = second.actuator },
            { tag: "window hidden", happen: () => textStepDialog.hide() }
        ]
    }

    function test_claimEnds(data) {
        press(first, textStepDialog)
        data.happen(first)
        tryCompare(textStepDialog, "visible", false)
        verifyFree(textStepDialog)
    }

    function test_itemDeletedWhileOnOffer() {
        const actuator = Qt.createQmlObject("import Buttons 1.0; TextActuator {}", first)
        actuator.load({ items: [{ string: "tea", active: true, targetId: 1 },
                                { string: "milk", active: true, targetId: 2 }] })
        press(first, textStepDialog, actuator.items)
        compare(textStepDialog.item.name, "tea")
        actuator.destroy()
        wait(0)
        click(textStepDialog, "milk")
        clock.pass(1900)
        press(first, textStepDialog)
        compare(first.log, ["done"])
        verifyFree(textStepDialog)
    }

    function test_nothingOpensUnderTheCommunicator() {
        switchContainer.scanningWindows.push({ fullScreen: true, visible: true })
        press(first, textStepDialog)
        switchContainer.scanningWindows.pop()
        compare(first.log, ["done"])
        verifyFree(textStepDialog)
    }

    function test_namesAreSpoken() {
        main.config.store("speakOnFavorite", true)
        press(first, favoritesStepDialog)
        compare(sapi.text, "tea")
        clock.pass(1900)
        compare(sapi.text, "water")
        first.choice.cancel()
    }

    function test_dialogForTexts() {
        const texts = items("tea", "milk", "(water)")
        texts[1].image += ";30x30"
        texts[2].image = "file:///water.png"
        compare(first.choice.textDialogFor(texts), textStepDialog)
        texts[2].active = true
        compare(first.choice.textDialogFor(texts), textImageStepDialog)
    }
}
