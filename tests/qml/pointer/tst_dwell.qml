import QtQuick 2.15
import "qrc:/qml/pointer/dwell/dwell.js" as Dwell
import "qrc:/qml/shell" as Shell

PointerTestCase {
    id: test

    // After a jump, four polls are taken for a tremor and the fifth notices the move.
    readonly property int noticed: 125
    readonly property var popup: clicker.popup
    readonly property var wakeup: clicker.wakeupWindow
    property int eventsSeen: 0

    name: "Dwell"

    Component { id: desktopOfScreens; Shell.VirtualDesktop {} }
    TextEdit { id: scratch }

    function initTestCase() {
        prepare()
        window.minimize()
        desktop.openEditor()
    }

    function init() {
        restoreSettings()
        desktop.movePointer(700, 700)
        config.store("handsfree.use", true)
    }

    function cleanup() {
        verifyEvents([])
    }

    // A key is sent after the events, so that nothing can still be on its way.
    function verifyEvents(expected) {
        desktop.tapKey("F9")
        const events = () => Array.from(desktop.editorEvents()).slice(eventsSeen)
        tryVerify(() => events().includes("release F9"), patience)
        // Real time, not ours, decides whether two clicks make a double one.
        const received = events().slice(0, -2).filter(event => !event.startsWith("double"))
        eventsSeen += events().length
        compare(received, expected)
    }

    function offer(...actions) {
        useActions(actions.map(action => Object.assign({ defaultName: true, defaultImage: true }, action)))
    }

    function openPopupAt(x, y) {
        restAt(x, y, noticed + 500)
        verify(popup.visible)
    }

    function restOn(name, milliseconds) {
        clock.pass(250) // for the pop-up to grow or scroll
        const tile = drawn(popup, item => item.name === name)[0]
        const middle = tile.mapToGlobal(tile.width / 2, tile.height / 2)
        restAt(middle.x, middle.y, 25 + milliseconds)
    }

    function restOnWakeup(milliseconds) {
        restAt(wakeup.x + wakeup.width / 2, wakeup.y + wakeup.height / 2, milliseconds)
    }

    function test_aRestClicksOnceAndOnlyAfterAMove() {
        restAt(200, 150, noticed + 250)
        verify(!clicker.indicatorShown)
        clock.pass(25)
        verify(clicker.indicatorShown)
        clock.pass(200)
        verify(!popup.visible)
        clock.pass(25)
        verify(popup.visible)
        clock.pass(1000)
        verifyEvents([])
        clock.pass(25)
        verifyEvents(["press left", "release left"])
        verify(!clicker.indicatorShown && !popup.visible)

        restAt(210, 160, 3000)
    }

    function test_turningItOnDoesNotClickWhereThePointerAlreadyIs() {
        config.store("handsfree.use", false)
        desktop.movePointer(200, 150)
        config.store("handsfree.use", true)
        clock.pass(3000)
    }

    function test_aTremorIsForgivenAndMoreSoOnceLocked() {
        restAt(200, 150, noticed + 300)
        restAt(400, 80, 100)
        restAt(200, 150, 200)
        verify(popup.visible)
        restAt(400, 80, 1000)
        verify(popup.visible)
        clock.pass(25)
        verify(!popup.visible && !clicker.indicatorShown)
    }

    function test_anActionHappensAtTheRestPoint_data() {
        const click = button => ["press " + button, "release " + button]
        return [
            { tag: "Middle", events: click("middle") },
            { tag: "Double", events: [...click("left"), ...click("left")] },
            { tag: "NewAction", events: [] },
            { tag: "Hotkey", parameter: { code: 0x76 }, events: ["press F7", "release F7"] },
            { tag: "Hotkey", parameter: { code: 0x42, isScanCode: true }, events: ["press F8", "release F8"] }
        ]
    }

    function test_anActionHappensAtTheRestPoint(data) {
        offer({ clickType: data.tag, clickParameter: data.parameter, name: "It", defaultName: false })
        openPopupAt(60, 100)
        restOn("It", 1475)
        const onPopup = pointer()
        verifyEvents([])
        clock.pass(3000)
        verifyEvents(data.events)
        compare(pointer(), onPopup)
        verify(!popup.visible)
    }

    function test_scrollingRepeatsAndTheRowScrollsToItsEnds() {
        dwellClickListModel.set(6, { clickParameter: { wheelAmount: -1 } })
        openPopupAt(250, 150)
        compare(popup.firstShown, 3)
        restOn("Scroll down", 1500 + 2 * 1000)
        verifyEvents(["wheel down", "wheel down", "wheel down"])

        restOn("Next", 1500)
        compare(popup.firstShown, 5)
        restOn("Previous", 1500)
        compare(popup.firstShown, 0)
    }

    function test_dragging() {
        offer({ clickType: "Drag" })
        openPopupAt(100, 100)
        restOn("Drag", 1500)
        verifyEvents(["press left"])
        verify(!main.lumoswitch.allowFullscreenToOpen())

        restAt(300, 100, 3000)
        verifyEvents([])
        config.store("handsfree.defaultLeftMode", true) // The way to let go must stay open.
        openPopupAt(400, 100)
        restOn("Release", 1500)
        verifyEvents(["release left"])
        verify(!tabWin.isDraging)
    }

    function test_nothingLeavesADragHeld_data() {
        return [
            { tag: "turned off", end: () => config.store("handsfree.use", false) },
            { tag: "put to sleep", end: () => tabWin.putToSleep(true) },
            { tag: "no transparency", end: () => systemTasksModule.transparensyEnabled = false },
            { tag: "stopped", end: () => { tabWin.stopPointerAssist(); tabWin.startPointerAssist() } }
        ]
    }

    function test_nothingLeavesADragHeld(data) {
        clicker.perfromDwellClick({ clickType: "Drag" }, Qt.point(100, 100))
        data.end()
        verifyEvents(["press left", "release left"])
    }

    function test_sleepingAndWaking() {
        const changes = []
        tabWin.sleepStateChange.connect(toSleep => changes.push(toSleep))
        openPopupAt(250, 150)
        restOn("Sleep", 1000)
        restAt(100, 100, 3000)
        verify(tabWin.dwellSleeping && wakeup.visible && !clicker.indicatorShown)

        restOnWakeup(1200)
        restAt(100, 100, 500)
        restOnWakeup(1300) // 400 ms to slide out, then 1000 ms anew
        verify(tabWin.dwellSleeping)
        clock.pass(125)
        compare(changes, [true, false])
        verify(!wakeup.visible)
    }

    function test_defaultLeftModeHasNoPopupAndEndsAtTheWakeupWindow() {
        config.store("handsfree.defaultLeftMode", true)
        config.store("handsfree.defaultClickTime", 800)
        restAt(200, 150, noticed + 800)
        verify(!popup.visible)
        clock.pass(25)
        verifyEvents(["press left", "release left"])

        restOnWakeup(1500)
        verify(!tabWin.useDefaultLeft)
        openPopupAt(200, 150)
        clock.pass(3000)
    }

    function test_centring() {
        offer({ clickType: "Center" })
        openPopupAt(200, 150)
        restOn("Center cursor", 1500 + 1500)
        verify(clicker.indicatorShown)
        clock.pass(3000)
        compare(pointer(), [(tabWin.width - 1) / 2, (tabWin.height - 1) / 2])
        verify(!clicker.indicatorShown)
    }

    function test_theLineGoesToTheCommunicatorAndTheClipboardComesBack() {
        const opened = []
        const launch = tabWin.openFullScreen
        tabWin.openFullScreen = (...given) => opened.push(given)
        desktop.tapKey("h")
        desktop.tapKey("i")
        tryVerify(() => desktop.editorText() === "hi", patience)
        scratch.text = "kept"
        scratch.selectAll()
        scratch.cut()

        clicker.perfromDwellClick({ clickType: "OpenFullscreen" }, Qt.point(200, 150))
        clock.pass(25)
        tryVerify(() => desktop.editorEvents().includes("release C"), patience)
        tryVerify(() => { scratch.clear(); scratch.paste(); return scratch.text === "hi" }, patience)
        clock.pass(50)
        tabWin.openFullScreen = launch
        compare(opened, [[false, true, "hi"]])
        scratch.clear()
        scratch.paste()
        compare(scratch.text, "kept")

        desktop.tapKey("End")
        tryVerify(() => desktop.editorEvents().pop() === "release End", patience)
        eventsSeen = desktop.editorEvents().length
    }

    function test_thePopupStaysOnTheScreen() {
        restAt(tabWin.width - 5, 500, noticed + 500)
        compare(popup.x + popup.width, tabWin.width - 1)
        verify(popup.y > 500)
        restAt(3, tabWin.height - 50, 1000 + 25 + 500)
        compare(popup.x, 0)
        verify(popup.visible && popup.y + popup.height < tabWin.height - 50)
    }

    function test_aClickLandsWithinAPixel_data() {
        return [
            { tag: "one screen", screens: [[0, 0, 1600, 900]] },
            { tag: "left and above", screens: [[0, 0, 3840, 2160], [-1920, -300, 1920, 1080]] },
            { tag: "right", screens: [[0, 0, 1366, 768], [1366, 0, 1080, 1920]] }
        ]
    }

    function test_aClickLandsWithinAPixel(data) {
        const all = createTemporaryObject(desktopOfScreens, test)
        all.screens = data.screens.map(([x, y, width, height]) => ({ x, y, width, height }))
        const landing = (aim, origin, extent) => origin + Math.floor(Math.round(aim) * (extent - 1) / 65536)
        for (const screen of all.screens) {
            for (let step = 0; step <= 100; ++step) {
                const x = screen.x + Math.round((screen.width - 1) * step / 100)
                const y = screen.y + Math.round((screen.height - 1) * step / 100)
                const aim = Dwell.absolutePosition(all, { x, y })
                fuzzyCompare(landing(aim.x, all.x, all.width), x, 1)
                fuzzyCompare(landing(aim.y, all.y, all.height), y, 1)
            }
        }
    }

    function test_theWakeupWindowSitsAtARealEdge() {
        const screens = [{ x: 0, y: 200, width: 800, height: 400 }, { x: 800, y: 0, width: 1000, height: 1000 }]
        const place = (side, position) => Dwell.wakeupPlace(side, position, 70, { width: 1801, height: 1001 }, screens)
        compare(place("Top", 0), { x: 0, y: 200 })
        compare(place("Bottom", 0), { x: 0, y: 530 })
        compare(place("Left", 0), { x: 800, y: 0 })
        compare(place("Left", 0.5), { x: 0, y: 466 })
        compare(place("Right", 0), { x: 1730, y: 0 })
    }
}
