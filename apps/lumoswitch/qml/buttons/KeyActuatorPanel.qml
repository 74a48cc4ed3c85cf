import QtQuick 2.15
import Buttons 1.0
import "../communicator" as Communicator
import "../communicator/defaults.js" as CommunicatorDefaults
import "../panels" as Panels

// The function that types a key. It stands here, above the panels, for one of its modes is the communicator's.
Panels.ModalActuatorPanel {
    title: qsTr("Key")
    tooltipText: qsTr("Keyboard")
    icon: "qrc:/gfx/iconmonstr-keyboard-10.svg"
    functionNumber: 0
    settingsKey: "keyActuator"
    modeKey: "configMode"

    actuator: KeyActuator { mode: KeyActuator.ModeScanCode }

    defaults: ({
        showInfoPopup: false,
        showKeyPopupGrabFocus: false,
        layout: 1,
        fullScreen: CommunicatorDefaults.forButton(),
        stepping: {
            fontSize: 24,
            iconSize: 10,
            stepping: { delay: 1500, firstStepDelay: 300, longPressDelay: 800, repeats: 1 },
            binds: { delay: true, firstStepDelay: true, repeats: true, fontSize: true }
        }
    })

    Panels.KeyboardScanningMode {}
    Panels.SingleKeyMode {}
    Communicator.FullScreenMode {}
}
