import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0

SettingsInformation {
    font: UINative.widgetLabelFontBold
    wrapMode: Text.NoWrap
    Layout.minimumWidth: implicitWidth
    Layout.minimumHeight: implicitHeight
}
