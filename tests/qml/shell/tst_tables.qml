import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/shell" as Shell

TestCase {
    name: "Tables"

    Component { id: actionList; Shell.DwellActionList {} }
    Component { id: desktopOfScreens; Shell.VirtualDesktop {} }

    function loaded(storedActions) {
        const list = createTemporaryObject(actionList, this)
        main.loadDwellActions(list, storedActions)
        return list
    }

    function test_mergeGoesIntoListsAndLeavesTheOriginalOfAClone() {
        const original = { a: { x: 1 }, list: [1, 2], plain: 5 }
        const merged = main.cloneAndMerge(original, { a: { y: 2 }, list: [9], added: ["p"], plain: { z: 1 }, no: null })
        compare(JSON.stringify(merged), '{"a":{"x":1,"y":2},"list":[9,2],"plain":{"z":1},"added":{"0":"p"},"no":null}')
        compare(original, { a: { x: 1 }, list: [1, 2], plain: 5 })
        compare(main.merge(original, "text"), original)
        compare(main.clone(new Date()), null)
    }

    function test_appendKeepsWhatIsThere() {
        compare(main.append({ a: 0, b: { x: 1 } }, { a: 1, b: { y: 2 }, c: { z: 3 } }),
                { a: 0, b: { x: 1 }, c: { z: 3 } })
    }

    function test_translationOfTheCurrentLanguage() {
        const finnish = { lang: "fi_FI", translation: "Hei" }
        compare(main.getTranslation([finnish, { lang: "en_US", translation: "Hi" }]), "Hi")
        compare(main.getTranslation([finnish]), null)
        compare(main.getTranslation("Hi"), "Hi")
        compare(main.getTranslation(undefined), undefined)
    }

    function test_languagesWrapAround() {
        compare(["en_US", "sv_SE", "xx"].map(code => languageHolder.getNext(code)), ["fr_FR", "en_US", "en_US"])
        compare(["German", "Klingon"].map(name => languageHolder.codeByText(name)), ["de_DE", "en_US"])
    }

    function test_storedDwellAction_data() {
        const standard = { defaultName: true, defaultImage: true, name: "old", image: "old.svg" }
        const hotkey = clickParameter => Object.assign({ clickType: "Hotkey", clickParameter }, standard)
        return [
            { tag: "bare wheel amount", stored: { clickType: "ScrollUp", clickParameter: 120 },
              expected: { clickParameter: { wheelAmount: 120 }, timeToSelect: 1500, alternateImage: "none" } },
            { tag: "own look", stored: { clickType: "Left", name: "Mine", image: "mine.svg", timeToSelect: 900 },
              expected: { name: "Mine", image: "mine.svg", timeToSelect: 900, defaultAction: false } },
            { tag: "standard look", stored: Object.assign({ clickType: "Drag" }, standard),
              expected: { name: "Drag", image: "image://gfx/holdNew.svg" } },
            { tag: "unknown type", stored: Object.assign({ clickType: "Dance" }, standard),
              expected: { name: "old", image: "old.svg" } },
            { tag: "preset", stored: hotkey({ eventKey: 0x56, ctrl: true }),
              expected: { name: "Paste", image: "image://gfx/iconmonstr-clipboard-4.svg" } },
            { tag: "preset without a picture", stored: hotkey({ eventKey: 0x54, ctrl: true, shift: true }),
              expected: { name: "Undo close tab", image: "image://gfx/Ab.svg" } },
            { tag: "media key", stored: hotkey({ eventKey: 0x1000086 }), expected: { name: "Play/Pause" } },
            { tag: "no preset", stored: hotkey({ eventKey: 0x56, alt: true }), expected: { name: "Hotkey" } },
            { tag: "toggle", stored: { clickType: "DefaultLeftToggle" },
              expected: { toggled: true, alternateImage: "image://gfx/clickLock.svg" } },
            { tag: "wrong types", stored: { clickType: 3, name: [], clickParameter: "x", timeToSelect: "soon" },
              expected: { timeToSelect: 1500, clickParameter: {} } }
        ]
    }

    function test_storedDwellAction(data) {
        const action = loaded([data.stored]).get(0)
        for (const key in data.expected)
            compare(action[key], data.expected[key], key)
    }

    function test_dwellActionsSurviveSavingAndMoving() {
        const saved = main.saveDwellClickActions(unusedClickActions)
        compare(saved.length, 18)
        compare(saved[0].toggled, undefined)
        const list = loaded(JSON.parse(JSON.stringify(saved)))
        compare(main.saveDwellClickActions(list), saved)

        list.append(main.dwellClickListTake(list, 2))
        compare(main.saveDwellClickActions(list)[17], saved[2])
        compare(main.dwellClickListTake(list, 18).name, "TAKE_ERROR")

        list.timeToSelectChanged(700, "Drag")
        compare([list.get(0).timeToSelect, list.get(1).timeToSelect], [700, 1500])
    }

    function test_screensLeftOfTheOrigin() {
        const both = createTemporaryObject(desktopOfScreens, this)
        both.screens = [{ x: 0, y: 0, width: 1600, height: 900 }, { x: -800, y: -100, width: 800, height: 600 }]
        compare([both.x, both.y, both.width, both.height], [-800, -100, 2401, 1001])

        const sharedEdge = Qt.point(0, 50)
        compare(both.getScreenByGlobalPosition(sharedEdge), { succes: true, x: 0, y: 0, width: 1600, height: 900 })
        compare(both.getScreenByPosition(Qt.point(5, 5)), { succes: true, x: 0, y: 0, width: 800, height: 600 })
        compare(both.centerToScreen(Qt.point(-1, 0)), { succes: true, x: -400, y: 200 })
        compare(both.centerToScreen(Qt.point(-1, 800)), { succes: false, x: 0, y: 0 })
        compare(both.getPixelCordinates(Qt.point(-800, 5000)), Qt.point(0, 65535))
    }
}
