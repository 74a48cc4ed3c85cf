import QtQuick 2.15
import Buttons 1.0
import ".." as Pointer
import "dwell.js" as Dwell

// The mouse and keyboard input of the dwell actions. Points are in screen coordinates.
Item {
    id: output

    // The line at a point has been copied.
    signal lineCaptured(string text)

    function click(button, point) {
        mouse.type = MouseActuator.Button
        mouse.buttonType = button
        sendAt(point, () => { mouse.press(); mouse.release() })
    }

    function doubleClick(point) {
        click(MouseActuator.ButtonLeft, point)
        secondClick.point = point
        secondClick.restart()
    }

    function setLeftButton(down, point) {
        mouse.type = MouseActuator.Button
        mouse.buttonType = MouseActuator.ButtonLeft
        sendAt(point, () => down ? mouse.press() : mouse.release())
    }

    function turnWheel(notches, point) {
        mouse.type = MouseActuator.Wheel
        mouse.wheel = notches
        sendAt(point, () => mouse.press())
    }

    function movePointer(point) {
        mover.x = point.x
        mover.y = point.y
        mover.press()
    }

    function pointerPosition() {
        return mover.getCrusorPosition()
    }

    // The pointer goes to `point` only for the input itself.
    function sendAt(point, send) {
        const before = pointerPosition()
        const aim = Dwell.absolutePosition(virtualDesktopAproximate, point)
        mouse.x = Math.round(aim.x)
        mouse.y = Math.round(aim.y)
        send()
        movePointer(before)
    }

    function sendHotkey(parameter) {
        hotkey.load({
            [parameter.isScanCode ? "code" : "vkCode"]: parameter.code,
            useShift: parameter.shift,
            useCtrl: parameter.ctrl,
            useAlt: parameter.alt,
            useWindows: parameter.windows
        })
        hotkey.send()
    }

    function switchProgram() { switcherKey.tap(switcherKey.tab) }
    function confirmProgram() { switcherKey.tap(switcherKey.enter) }

    function captureLine(point) {
        click(MouseActuator.ButtonLeft, point)
        focusWait.restart()
    }

    MouseActuator { id: mouse; positionCursor: true }
    MouseActuator { id: mover; type: MouseActuator.Position; positionType: MouseActuator.PositionAbsolute }
    HotkeyActuatorItem { id: hotkey }

    // With Ctrl, the program switcher stays open after the keys are let go.
    KeyActuator {
        id: switcherKey

        readonly property int tab: 0x09
        readonly property int enter: 0x0D

        function tap(virtualKey) {
            code = virtualKey
            press()
            release()
        }

        mod: KeyActuator.Ctrl | KeyActuator.Alt
        ignoreNumlock: true
    }

    Pointer.LineCapture { id: lineCapture; onCaptured: output.lineCaptured(text) }
    Timer { id: focusWait; interval: 25; onTriggered: lineCapture.start() }

    Timer {
        id: secondClick

        property point point

        interval: 100
        onTriggered: output.click(MouseActuator.ButtonLeft, point)
    }
}
