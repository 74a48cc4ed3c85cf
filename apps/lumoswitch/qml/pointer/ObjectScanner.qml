import QtQuick 2.15
import Buttons 1.0
import UINative 1.0
import "../scanning" as Scanning
import "objectfind.js" as ObjectFind

// Scans clickable elements, first by region of the screen and then one by one, and puts the pointer on the chosen one.
Item {
    id: scanner

    enum Phase { Idle, Regions, Elements }

    property var settings: ObjectFind.defaults
    // Holds the indicator circle, which has to be in front of what lies over the highlights.
    property Item indicatorLayer: scanner

    readonly property bool running: phase !== ObjectScanner.Idle
    property int phase: ObjectScanner.Idle
    // What the phase steps through: the regions that have elements, { number, elements }, or one region's elements.
    property var choices: []
    property int current: -1
    property int passes: 0
    property int regionCount: 1
    // The highlighted elements, each { rect, mousePoint }.
    property var objectRectangles: []
    readonly property var currentRegion: phase === ObjectScanner.Regions && choices[current] || null
    readonly property alias indicator: indicator

    signal finished()

    function start(elements) {
        regionCount = Math.max(1, Math.min(20, Math.floor(settings.screenRegions)))
        const regions = ObjectFind.sortObjectsList(elements, regionCount, height)
        objectRectangles = [].concat(...regions)
        begin(ObjectScanner.Regions,
              regions.map((elements, number) => ({ number, elements })).filter(region => region.elements.length > 0))
    }

    function stop() {
        halt()
        phase = ObjectScanner.Idle
        objectRectangles = []
        choices = []
    }

    // Takes what is highlighted.
    function choose() {
        if (!running)
            return
        halt()
        const choice = choices[current]
        if (phase === ObjectScanner.Regions) {
            objectRectangles = choice.elements
            return begin(ObjectScanner.Elements, choice.elements)
        }
        const onScreen = mapToGlobal(choice.mousePoint.x, choice.mousePoint.y)
        mouse.x = onScreen.x
        mouse.y = onScreen.y
        mouse.press()
        finish()
    }

    function begin(newPhase, newChoices) {
        current = -1
        choices = newChoices
        phase = newPhase
        passes = 0
        if (choices.length > 1)
            return startPass()
        current = 0
        if (choices.length === 1)
            choose()
        else
            finish()
    }

    function startPass() {
        current = -1
        indicator.jumpTo(locator.locate())
        advance()
    }

    function advance() {
        if (current + 1 === choices.length)
            return ++passes < settings.repeats ? startPass() : finish()
        ++current
        if (phase === ObjectScanner.Regions)
            return wait()
        if (!settings.instantMove)
            return indicator.glideTo(choices[current].mousePoint)
        indicator.jumpTo(choices[current].mousePoint)
        wait()
    }

    function wait() {
        stepClock.count(settings.objectStepDelay, current === 0 ? settings.firstStepDelay : 0)
    }

    function halt() {
        stepClock.stop()
        indicator.stop()
    }

    function finish() {
        stop()
        finished()
    }

    function stepStateOf(index) {
        if (phase === ObjectScanner.Regions) {
            const inRegion = currentRegion && currentRegion.elements.includes(objectRectangles[index])
            return inRegion ? FoundObjectHiglight.Target : FoundObjectHiglight.Open
        }
        if (index <= current)
            return index < current ? FoundObjectHiglight.Closed : FoundObjectHiglight.Target
        return index === current + 1 ? FoundObjectHiglight.Next : FoundObjectHiglight.Open
    }

    CursorLocator { id: locator }
    MouseActuator { id: mouse; type: MouseActuator.Position; positionType: MouseActuator.PositionAbsolute }
    Scanning.StepTimer { id: stepClock; onComplete: scanner.advance() }

    Repeater {
        model: scanner.objectRectangles

        FoundObjectHiglight {
            x: modelData.rect.x
            y: modelData.rect.y
            width: modelData.rect.width
            height: modelData.rect.height
            stepState: scanner.stepStateOf(index)
        }
    }

    // One bar above the current region and one below it.
    Repeater {
        model: scanner.currentRegion ? 2 : 0

        Rectangle {
            readonly property int edge: (scanner.currentRegion ? scanner.currentRegion.number : 0) + index

            y: edge * scanner.height / scanner.regionCount - (index === 0 ? height : 0)
            z: 3
            width: scanner.width
            height: UINative.scaleY(10)
            color: indicator.color
            opacity: indicator.opacity
            border { color: indicator.border.color; width: indicator.border.width }
        }
    }

    GlidingIndicator {
        id: indicator

        parent: scanner.indicatorLayer
        z: 50
        visible: scanner.phase === ObjectScanner.Elements
        speed: scanner.settings.objectMoveSpeed
        radius: scanner.settings.pointerRadius
        color: scanner.settings.pointerColor
        opacity: scanner.settings.pointerOpacity
        border { color: scanner.settings.borderColor; width: scanner.settings.borderWidth }
        onArrived: scanner.wait()
    }
}
