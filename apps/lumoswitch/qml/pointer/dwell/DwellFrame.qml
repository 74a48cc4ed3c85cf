import QtQuick 2.15

// The rounded window of the pop-up and of the wake-up picture.
Rectangle {
    radius: 10
    color: interfaceConfig.windowBG
    border { color: "#cccccc"; width: 10 }
}
