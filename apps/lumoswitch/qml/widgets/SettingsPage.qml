// One page of the settings window: a list of rows.
ColumnLayout {
    property string page
}
