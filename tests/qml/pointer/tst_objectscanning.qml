import QtQuick 2.15
import Buttons 1.0
import "qrc:/qml/pointer/objectfind.js" as ObjectFind

PointerTestCase {
    id: test

    readonly property var scanner: tabWin.objectScanner
    readonly property int firstStep: 1350
    readonly property int step: 1050
    property int endings: 0

    name: "ObjectScanning"

    Component { id: holder; QtObject {} }

    function initTestCase() { prepare() }

    function init() {
        restoreSettings()
        desktop.movePointer(100, 100)
    }

    function cleanup() {
        compare(endings, 1)
        verify(!tabWin.objectFindOwner && !tabWin.steppingObjects && !tabWin.visible)
        compare(drawn(scanner), [])
    }

    function claim(settings, owner) {
        endings = 0
        verify(tabWin.setObjectFindOwner(owner ?? test))
        tabWin.configureObjectFind(Object.assign({}, ObjectFind.defaults, { instantMove: true }, settings))
        tabWin.steppingDone = () => ++endings
    }

    function scan(points, settings, owner) {
        claim(settings, owner)
        tabWin.objectFinder.found = []
        for (const [x, y] of points)
            tabWin.objectFinder.addRect(Qt.rect(x - 10, y - 10, 20, 20), Qt.point(x, y))
        tabWin.objectFinder.objectsFound()
    }

    function press(event) {
        tabWin.handleInput(Object.assign({ type: ButtonEvent.TypePressed, repeat: false }, event))
    }

    function states() {
        return drawn(scanner, item => item.stepState !== undefined).map(highlight => highlight.stepState).join("")
    }

    // Runs first, while the overlay has never been shown.
    function test_0_theFirstScanAfterTheStartWorks() {
        scan([[300, 400]])
        compare(pointer(), [300, 400])
    }

    function test_elementsAreScannedInReadingOrder() {
        scan([[300, 400], [500, 200], [200, 210], [50, -5], [50, tabWin.height], [900, 600]])
        verify(!tabWin.setObjectFindOwner(scanner))
        compare(states(), "2100")
        press({ repeat: true })
        press({ type: ButtonEvent.TypeReleased })
        clock.pass(firstStep - 50)
        compare(states(), "2100")
        clock.pass(50)
        compare(states(), "3210")
        press()
        compare(pointer(), [500, 200])
    }

    function test_regionsComeFirstAndEmptyOnesAreSkipped() {
        scan([[200, 50], [300, 50], [400, tabWin.height - 50]], { screenRegions: 3 })
        compare(states(), "220")
        clock.pass(firstStep)
        compare(states(), "002")
        press() // Its only element needs no scanning.
        compare(pointer(), [400, tabWin.height - 50])
    }

    function test_withoutAPressThePointerStays_data() {
        return [{ tag: "elements", screenRegions: 1 }, { tag: "regions", screenRegions: 2 }]
    }

    function test_withoutAPressThePointerStays(data) {
        scan([[200, 50], [300, tabWin.height - 50]], { screenRegions: data.screenRegions, repeats: 2 })
        clock.pass(2 * (firstStep + step) - 50)
        compare(endings, 0)
        clock.pass(50)
        compare(pointer(), [100, 100])
    }

    function test_theIndicatorGlidesAndAPressOnTheWayCounts() {
        scan([[400, 100], [400, 700]], { instantMove: false })
        clock.pass(500)
        compare(scanner.indicator.centre, Qt.point(250, 100))
        clock.pass(500 + firstStep + 1000)
        compare(scanner.indicator.centre, Qt.point(400, 400))
        press()
        compare(pointer(), [400, 700])
    }

    function test_scanningNeverOutlivesWhatItNeeds_data() {
        return [
            { tag: "transparency", end: () => systemTasksModule.transparensyEnabled = false },
            { tag: "flag", end: () => tabWin.steppingObjects = false },
            {
                tag: "holder",
                end: owner => {
                    owner.destroy()
                    tryCompare(scanner, "running", false, patience)
                    ++endings // Nobody is left to be told.
                }
            }
        ]
    }

    function test_scanningNeverOutlivesWhatItNeeds(data) {
        const owner = createTemporaryObject(holder, test)
        scan([[200, 50], [300, 50]], {}, owner)
        data.end(owner)
    }

    function test_aFailedSearchFreesObjectFinding() {
        claim()
        tabWin.objectFinder.objectFindError()
    }

    // A search gives up on a program that a loaded machine keeps waiting, so it is tried until it finds something.
    function search() {
        tryVerify(() => {
            if (!tabWin.objectFindOwner) {
                claim()
                tabWin.objectFinder.findRectangles()
            }
            clock.pass(50)
            return tabWin.steppingObjects
        }, patience)
    }

    function test_aButtonOfAnotherProgramIsReached() {
        desktop.openEditor()
        const no = desktop.editorRect("No")
        search()
        clock.pass(firstStep + step)
        desktop.screenshot("object-scanning")
        press()
        fuzzyCompare(pointer()[0], no.x + no.width / 2, 1)
        fuzzyCompare(pointer()[1], no.y + no.height / 2, 1)
        desktop.closeEditor()
    }

    function test_theProgramsOwnWindowCanBeSearched() {
        window.popup()
        tryVerify(() => window.active, patience)
        search()
        verify(scanner.objectRectangles.every(({ mousePoint }) => mousePoint.x > window.x && mousePoint.y > window.y))
        tabWin.cancelObjectFind()
    }
}
