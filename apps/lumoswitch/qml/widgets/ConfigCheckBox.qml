// A check box for the flag at the dotted `key` of the configuration.
CheckBox {
    required property string key

    checked: Boolean(main.config.value(key))
    onToggled: main.config.set(key, checked)
}
