import QtQuick 2.15
import UINative 1.0

SettingsInformation {
    readonly property bool first: !parent || parent.children[0] === this

    topPadding: first ? 0 : UINative.scaleY(10)
    bottomPadding: UINative.scaleY(3)
    font: UINative.settingsTitleFontUnderlined
}
