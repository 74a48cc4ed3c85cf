import QtQuick 2.15
import UINative 1.0
import "themes.js" as Themes

// The shared colours, measures and tooltips of the user interface.
Tooltips {
    readonly property bool parvelEdition: systemTasksModule.isParvelVersion()
    readonly property var font: ({ family: "Calibri", nominalPointSize: 20 })
    readonly property font tooltipFont: UINative.widgetLabelFont
    // The height of buttons, lists and fields.
    readonly property real controlHeight: UINative.scaleY(32)

    // The settings window.
    readonly property color enabled: "#3da618"
    readonly property color active: "#3da618"
    readonly property color disabled: "#bdbebf"
    readonly property color inactive: "#2a7110"
    readonly property color text: "#222222"
    readonly property color disabledText: "#8a8a8a"
    readonly property color selectedTab: "lightGray"
    readonly property color unselectedTab: "#848080"
    readonly property color hoverFill: "#f1f2f3"
    readonly property color focusColor: "steelblue"
    readonly property color warningColor: "#d85050"
    readonly property color parvelColor: "#4FC9EB"

    // The scanning windows.
    readonly property var scanningTheme: Themes.colorsOf(config.value(Themes.scanningKey))
    readonly property color windowBG: scanningTheme.bGColor
    readonly property color fillColor: scanningTheme.fillColor
    readonly property color textColor: scanningTheme.textColor
    readonly property color targeted: scanningTheme.steppingTargetBorder
    readonly property color targetedFill: scanningTheme.steppingTargetFill
    readonly property color lockFill: scanningTheme.steppingLockFill
    readonly property color categroyFill: scanningTheme.categroyFill

    // The full-screen communicator.
    readonly property var fullScreenTheme: Themes.colorsOf(config.value(Themes.fullScreenKey))
    readonly property color fsWindowBG: fullScreenTheme.bGColor
    readonly property color fsFillColor: fullScreenTheme.fillColor
    readonly property color fsTextColor: fullScreenTheme.textColor
    readonly property color fsTargeted: fullScreenTheme.steppingTargetBorder
    readonly property color fsTargetedFill: fullScreenTheme.steppingTargetFill
    readonly property color fsLockFill: fullScreenTheme.steppingLockFill
    readonly property color fsCategroyFill: fullScreenTheme.categroyFill

    readonly property var stepping: ({
        highlight: { fill: "lightsteelblue", border: "steelblue" },
        target: { locked: { fill: "#cfd6de", border: "#cfd6de" } },
        progress: { active: "steelblue", passive: "#cccccc" }
    })

    function fontSize(size) {
        return Math.round(size * font.nominalPointSize / 20)
    }
}
