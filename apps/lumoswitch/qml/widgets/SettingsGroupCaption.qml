import QtQuick 2.15
import UINative 1.0

SettingsInformation {
    readonly property bool first: leads(this)

    // Whether nothing stands above the item, in its own column or in those that it is nested in.
    function leads(item) {
        const column = item.parent
        if (!column)
            return true
        const nested = column.parent && column.parent.widestCaption !== undefined
        return column.children[0] === item && (!nested || leads(column))
    }

    topPadding: first ? 0 : UINative.scaleY(10)
    bottomPadding: UINative.scaleY(3)
    font: UINative.settingsTitleFontUnderlined
}
