import QtQml 2.15

// A check box for the flag at the dotted `key` of the configuration.
CheckBox {
    required property string key
    // Anything with value(key) and set(key, value).
    property QtObject store: main.config

    checked: Boolean(store.value(key))
    onToggled: store.set(key, checked)
}
