import QtQuick 2.15
import QtTest 1.15

// What the on-screen keyboard's keys and functions do to another program.
TestCase {
    readonly property int patience: 20000

    name: "KeyboardOutput"

    function run(...names) {
        names.forEach(keyboardStepping.window.output.run)
    }

    function awaitText(text) {
        tryVerify(() => desktop.editorText() === text, patience, `the editor holds "${text}"`)
    }

    function init() {
        desktop.openEditor()
    }

    function cleanup() {
        desktop.closeEditor()
    }

    function test_editing() {
        const text = "ok \u{1F600}"
        keyboardStepping.window.output.type(text)
        awaitText(text)
        run("cursorSelectLine", "windowCut")
        awaitText("")
        run("windowPaste")
        awaitText(text)
        run("windowUndo")
        awaitText("")
    }

    function test_windows() {
        const width = () => desktop.editorRect("Text").width
        const normal = width()
        run("windowMaximize")
        tryVerify(() => width() > normal, patience)
        run("windowRestore")
        tryVerify(() => width() === normal, patience)
        run("windowMinimize")
        tryVerify(() => !desktop.editorHasFocus(), patience)
    }
}
