// A spin box for the whole number at the dotted `key` of the configuration.
SpinBoxRow {
    required property string key

    value: main.config.value(key) ?? from
    onValueModified: main.config.set(key, value)
}
