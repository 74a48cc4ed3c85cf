import QtQml 2.15

// A slider for the number at the dotted `key` of the configuration.
SliderRow {
    required property string key
    // Anything with value(key) and set(key, value).
    property QtObject store: main.config

    value: store.value(key) ?? from
    onMoved: store.set(key, value)
}
