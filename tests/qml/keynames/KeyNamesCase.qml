import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/widgets" as Widgets

// Presses keys of several kinds into the key field; each language's test says what the field must show.
TestCase {
    // The shown name for each kind of key below.
    property var expected: ({})

    readonly property var keys: ({
        modifier: Qt.Key_AltGr,
        navigation: Qt.Key_PageUp,
        keypad: Qt.Key_Clear, // the keypad's 5 while NumLock is off
        media: Qt.Key_MediaTogglePlayPause,
        letter: Qt.Key_Adiaeresis
    })

    Widgets.KeyField { id: field }

    function test_keysAreNamedInTheUsersLanguage_data() {
        return Object.keys(keys).map(tag => ({ tag, key: keys[tag], name: expected[tag] }))
    }

    function test_keysAreNamedInTheUsersLanguage(data) {
        field.capture(data.key, 0x1E, Qt.NoModifier)
        compare(field.text, data.name)
    }
}
