// Radio buttons for the dotted `key` of the configuration. It stores the button's index, or that element of `values`.
RadioButtonContainer {
    required property string key
    property var values: null

    currentIndex: values ? Math.max(0, values.indexOf(main.config.value(key))) : Number(main.config.value(key) ?? 0)
    onActivated: main.config.set(key, values ? values[index] : index)
}
