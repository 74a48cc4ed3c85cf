import QtQuick 2.15

// The user has chosen Finnish (tst_finnish.files/locale.json).
KeyNamesCase {
    name: "KeyNamesFinnish"
    expected: ({ modifier: "Alt Gr", navigation: "Page Up", keypad: "Tyhjennä", media: "Toista/keskeytä", letter: "Ä" })
}
