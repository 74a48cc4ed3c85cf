import QtQml 2.15

// A field for the text at the dotted `key` of the configuration.
TextFieldRow {
    required property string key
    // Anything with value(key) and set(key, value).
    property QtObject store: main.config

    text: store.value(key) ?? ""
    onTextEdited: store.set(key, text)
}
