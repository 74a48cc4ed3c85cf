// A slider for the number at the dotted `key` of the configuration.
SliderRow {
    required property string key

    value: main.config.value(key) ?? from
    onMoved: main.config.set(key, value)
}
