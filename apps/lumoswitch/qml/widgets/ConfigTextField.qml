// A field for the text at the dotted `key` of the configuration.
TextFieldRow {
    required property string key

    text: main.config.value(key) ?? ""
    onTextEdited: main.config.set(key, text)
}
