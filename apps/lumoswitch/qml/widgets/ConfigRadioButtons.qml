import QtQml 2.15

// Radio buttons for the dotted `key` of the configuration. It stores the button's index, or that element of `values`.
RadioButtonContainer {
    required property string key
    // Anything with value(key) and set(key, value).
    property QtObject store: main.config
    property var values: null

    currentIndex: values ? Math.max(0, values.indexOf(store.value(key))) : Number(store.value(key) ?? 0)
    onActivated: store.set(key, values ? values[index] : index)
}
