import QtQuick 2.15

// The user has chosen German (tst_german.files/locale.json).
KeyNamesCase {
    name: "KeyNamesGerman"
    expected: ({ modifier: "Alt Gr", navigation: "Bild auf", keypad: "Löschen", media: "Wiedergabe/Pause", letter: "Ä" })
}
