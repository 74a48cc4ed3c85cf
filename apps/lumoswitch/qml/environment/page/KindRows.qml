import QtQuick 2.15

// The rows that only one kind of target has.
TargetRows {
    // Those of "on", "off", "bell" and "learn" that can be sent to the target directly.
    property var commands: []
}
