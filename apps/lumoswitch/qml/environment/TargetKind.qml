import QtQuick 2.15

// One kind of device target.
QtObject {
    property int sendingDevice
    property string title
    // Makes a target that is connected to its driver.
    property Component target
    // Returns what a new target starts with.
    property var newSettings: () => ({})
    // The rows that only this kind has in the settings page. They are given the `target`.
    property url editor
}
