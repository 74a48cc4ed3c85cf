import QtQuick 2.15
import Buttons 1.0
import "../panels" as Panels
import "../pointer/objectfind.js" as ObjectFind

Panels.ModalActuatorPanel {
    title: qsTr("Mouse")
    tooltipText: qsTr("Mouse")
    icon: "qrc:/gfx/iconmonstr-mouse-8.svg"
    functionNumber: 1
    settingsKey: "mouseActuator"
    modeKey: "currentMode"

    actuator: MouseActuator {}

    defaults: ({
        stepping: {
            stepping: { delay: 1500, firstStepDelay: 300, repeats: 1 },
            fontSize: 20,
            fastSpeed: 150,
            slowSpeed: 30,
            acceleration: 1.2,
            wheelDelay: 200,
            binds: { delay: true, firstStepDelay: true, repeats: true, fontSize: true },
            objectFind: ObjectFind.defaults
        },
        targets: [],
        wheel: { amount: 5 }
    })

    MouseScanningMode {}
    ClickMode {}
    MoveMode {}
}
