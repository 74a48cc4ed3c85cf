import QtQml 2.15

// A colour sample for the dotted `key` of the configuration.
ColorRow {
    required property string key
    // Anything with value(key) and set(key, value).
    property QtObject store: main.config

    pickedColor: store.value(key)
    onColorChosen: store.set(key, newColor)
}
