import QtQuick 2.15
import IrTrans 1.0

// The infrared driver, and the learning of a code for a target.
IrTransController {
    // The target that gets the code being learnt, whichever one is selected by then.
    property QtObject learningTarget

    function learn(target) {
        enterLearningMode(target.gateway)
        learningTarget = inLearningMode ? target : null
    }

    onCodeLearnt: {
        if (learningTarget) {
            learningTarget.command = code
            main.config.markChanged()
        }
        exitLearningMode()
    }

    onInLearningModeChanged: {
        if (!inLearningMode)
            learningTarget = null
    }

    onDeviceDiscovered: knownGatewaysHolder.addGateway(mac, true, true)

    Component.onCompleted: findDevices()
}
