import QtQuick 2.15

// One mode of the ModalActuatorPanel that it is declared in.
//
// It may define pressed(event) and released(event). Where it does not, the actuator's press() or release() is called.
Item {
    readonly property ActuatorPanel panel: parent
    readonly property bool current: panel.value(panel.modeKey) === name

    // As it is stored.
    property string name
    property string title
    property Component controls
}
