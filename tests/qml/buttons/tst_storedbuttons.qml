import QtQuick 2.15
import ".."

ButtonTestCase {
    name: "StoredButtons"

    function test_eachOpensOnItsFunctionOrElseTheFirst() {
        verify(!config.changed, "Loading is no change")
        compare([4, 7, 0].map(identifier => buttons.get(identifier).actuator.identifier),
                ["TextActuator", "KeyActuator", "KeyActuator"])
    }

    function test_unknownKeysSurviveASave() {
        const entry = savedEntry(buttons.get(4))
        compare(entry.futureKey, [1, { a: 2 }])
        compare(entry.futureActuator, { volume: 3 })
        compare(entry.keyActuator.futureMode, { list: [1, 2] })
        compare(entry.textActuator.futureFlag, true)
        compare([entry.currentActuator, entry.keyActuator.configMode], ["TextActuator", "Key"])
        compare(entry.keyActuator.stepping.stepping.delay, 2500)
        compare(entry.textActuator.items.map(item => [item.string, item.targetId]), [["Tea", 3]])
    }

    function test_valuesOfTheWrongTypeGiveWayToTheDefaults() {
        const panel = switchPanel.buttonPanel.panelOf(buttons.get(7))
        for (const title of ["Text", "Hotkey", "Application", "Key"])
            press(control(title, panel))
        press(control("General settings for this button", panel))
        tap(panel)

        const key = savedEntry(panel.button).keyActuator
        compare([key.configMode, key.layout, key.showInfoPopup], ["Stepping", 1, false])
        compare(key.stepping.stepping, { delay: 1500, firstStepDelay: 0, longPressDelay: 800, repeats: 1 })
    }

    function test_zANewButtonInheritsNothingFromTheRemovedOneWithItsNumber() {
        const old = addButton({ textActuator: { items: [{ string: "Private" }] }, keyActuator: { configMode: "Key" } })
        const identifier = savedEntry(old.button).identifier
        buttons.remove(old.button)

        const entry = savedEntry(addButton().button)
        compare([entry.identifier, entry.textActuator.items, entry.keyActuator.configMode],
                [identifier, [], "Stepping"])
    }
}
