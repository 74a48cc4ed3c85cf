import QtQml 2.15

// A spin box for the whole number at the dotted `key` of the configuration.
SpinBoxRow {
    required property string key
    // Anything with value(key) and set(key, value).
    property QtObject store: main.config

    value: store.value(key) ?? from
    onValueModified: store.set(key, value)
}
