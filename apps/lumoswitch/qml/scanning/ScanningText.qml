import QtQuick 2.15

// A caption of a scanning window. Captions are the user's own words, never markup.
Text {
    color: interfaceConfig.textColor
    font.family: interfaceConfig.font.family
    textFormat: Text.PlainText
}
