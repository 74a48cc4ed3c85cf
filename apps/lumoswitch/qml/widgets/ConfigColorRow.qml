// A colour sample for the dotted `key` of the configuration.
ColorRow {
    required property string key

    pickedColor: main.config.value(key)
    onColorChosen: main.config.set(key, newColor)
}
