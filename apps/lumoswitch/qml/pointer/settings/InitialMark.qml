import QtQuick 2.15

// Marks the actions that the pop-up shows first.
Rectangle {
    color: "teal"
    opacity: 0.3
}
