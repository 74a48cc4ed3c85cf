import QtQuick 2.15

// The user has chosen Swedish (tst_swedish.files/locale.json).
KeyNamesCase {
    name: "KeyNamesSwedish"
    expected: ({ modifier: "Alt Gr", navigation: "Page Up", keypad: "Rensa", media: "Spela upp/pausa", letter: "Ä" })
}
