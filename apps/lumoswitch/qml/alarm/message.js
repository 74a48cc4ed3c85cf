.pragma library

// The message as it is shown and spoken. The built-in one is stored in English, whatever the language.
function localised(stored) {
    return stored === "no message set" ? qsTranslate("Alarm", "no message set") : stored
}
