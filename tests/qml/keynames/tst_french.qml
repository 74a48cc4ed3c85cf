import QtQuick 2.15

// The user has chosen French (tst_french.files/locale.json).
KeyNamesCase {
    name: "KeyNamesFrench"
    expected: ({ modifier: "Alt Gr", navigation: "Page préc.", keypad: "Effacer", media: "Lecture/Pause", letter: "Ä" })
}
