import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/communicator" as Communicator
import "qrc:/qml/communicator/board/placement.js" as Placement

// The built-in full-screen layout and phrases hold together.
TestCase {
    readonly property var layout: layoutsConf.getLayoutById(6)
    readonly property var allItems: [].concat(...layout.layouts.concat(layout.subStates).map(part => part.items))

    function overlay(name) {
        return layout.subStates.find(subState => subState.name === name).items
    }

    function test_eachScreenFillsItsGridOnce() {
        for (const screen of layout.layouts) {
            const covered = new Array(11 * 6).fill(0)
            for (const spot of Placement.place(screen.items, 11)) {
                verify(spot.column + spot.width <= 11, screen.name)
                for (let row = spot.row; row < spot.row + spot.height; ++row) {
                    for (let column = spot.column; column < spot.column + spot.width; ++column)
                        ++covered[row * 11 + column]
                }
            }
            compare(covered, new Array(11 * 6).fill(1), screen.name)
        }
    }

    function test_eachOverlayFitsItsScreen() {
        for (const subState of layout.subStates)
            compare(subState.items.length, ({ colors: 38, exitState: 11 })[subState.name] ?? 50, subState.name)
    }

    function test_everyNamedFunctionAndPictureExists() {
        for (const item of allItems) {
            for (const name of [item["function"], item.onChanged].filter(name => name && name !== "dummyFunction"))
                compare(typeof functions[name], "function", name)
            if (item.appr && item.appr.source) {
                picture.source = "qrc:/gfx/" + item.appr.source
                compare(picture.status, Image.Ready, item.appr.source)
            }
        }
    }

    function test_everyTextIsInEveryLanguage() {
        const document = phrases.loadedPhrases
        const texts = allItems.map(item => item.speech).concat(allItems.map(item => item.appr && item.appr.text),
                document.phrases.concat(document.categories).map(entry => entry.text))
        for (const text of texts.filter(Array.isArray)) {
            compare(text.filter(entry => entry.translation).map(entry => entry.lang).sort(),
                    languageHolder.order.slice().sort(), text[0].translation)
        }
    }

    function test_everyLetterOrderReachesItsWholeAlphabet() {
        const extra = { en_US: "", fi_FI: "åäö", sv_SE: "åäö", de_DE: "äöüß", fr_FR: "àâæçéèêëîïôœùûüÿ" }
        for (const entry of layout.letterStateNames) {
            for (const name of entry.states) {
                const items = overlay(name)
                const keys = items.concat(...items.filter(item => item.subState).map(item => overlay(item.subState)))
                                  .map(item => item.key)
                const alphabet = Array.from("abcdefghijklmnopqrstuvwxyz." + extra[entry.lang])
                compare(alphabet.filter(letter => !keys.includes(letter)), [], name)
            }
        }
    }

    Communicator.CellFunctions { id: functions }
    Image { id: picture }
}
