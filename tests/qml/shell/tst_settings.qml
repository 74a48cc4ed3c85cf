import QtQuick 2.15
import QtTest 1.15
import "../controls.js" as Controls

TestCase {
    name: "Settings"
    when: windowShown

    function control(name) {
        tryVerify(() => Controls.find(switchPanel, name), 30000, name)
        return Controls.find(switchPanel, name)
    }

    function press(name) { Controls.press(control(name)) }

    function initTestCase() {
        tryVerify(() => window.visible && config.acceptSave, 30000)
        verify(!config.changed, "Starting is no change")
        press("Settings")
    }

    function init() {
        config.changed = false
        config.persistent = {}
    }

    function pickColor(caption, color) {
        press(caption)
        guideColorDialog.selectFunction(color, true)
        guideColorDialog.close()
    }

    function test_aHandPickedColourStartsACustomThemeFromTheOneInUse() {
        press("Colors")
        press("Scanning")
        verify(!config.changed, "Looking is no change")
        pickColor("Text color", "#123456")

        compare(control("Theme").currentText, "Custom")
        compare([interfaceConfig.textColor, interfaceConfig.fillColor].map(String), ["#123456", "#cfcfcf"])
        compare(String(interfaceConfig.fsTextColor), "#000000")

        press("Save changes")
        const saved = JSON.parse(desktop.readFile("config.json")).colors
        compare([saved.currentTheme, saved.customTheme.textColor, saved.customTheme.fillColor],
                [3, "#123456", "#cfcfcf"])
        verify(!Controls.find(switchPanel, "Save changes"))
        compare(String(interfaceConfig.textColor), "#123456")
    }

    function test_theFullScreenHasItsOwnTheme() {
        press("Colors")
        press("Full screen")
        control("Theme").incrementCurrentIndex()
        compare([interfaceConfig.windowBG, interfaceConfig.fsWindowBG].map(String), ["#ffffff", "#000000"])
        press("Scanning")
        compare(control("Theme").currentText, "Light")

        switchPanel.themeBox.setFullScreenTheme(4)
        compare(switchPanel.themeBox.getFullScreenTheme(), 1)
        switchPanel.themeBox.setFullScreenTheme(2)
        compare(control("Theme").currentText, "Console")
    }

    function test_nonsenseInAThemeLeavesItReadable() {
        config.set("colors.currentTheme", 17)
        compare(String(interfaceConfig.windowBG), "#ffffff")
        config.set("colors", { currentTheme: "3", customTheme: { bGColor: "yellow", textColor: "no colour" } })
        compare([interfaceConfig.windowBG, interfaceConfig.textColor].map(String), ["#ffff00", "#000000"])
    }

    function test_launchMinimizedDependsOnLaunchOnStartup() {
        press("Program settings")
        const minimized = control("Launch minimized")
        verify(!minimized.enabled && !minimized.checked)
        press("Launch on Windows startup")
        verify(minimized.enabled && minimized.checked && config.changed)
        press("Launch minimized")
        verify(!startup.launchMinimized)
    }

    function test_theBackupMessageFades() {
        const message = () => Controls.findAll(switchPanel, item => /^Made backup/.test(item.text))[0]
        desktop.writeFile("config.json", '{"pressDelay": 0}')
        press("Program settings")
        clock.freeze()
        press("Make backup")
        clock.pass(1900)
        compare(message().opacity, 1)
        clock.pass(1200)
        verify(!message())
        clock.thaw()
    }

    function test_theWindowSizeIsRemembered() {
        window.width = 2 * window.minimumWidth
        tryVerify(() => config.changed, 30000)
        fuzzyCompare(config.root.width, 800, 2)
    }
}
