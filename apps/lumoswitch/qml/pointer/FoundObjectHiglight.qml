import QtQuick 2.15

// Marks one clickable element, and where the scanning stands with it.
Rectangle {
    enum StepState { Open, Next, Target, Closed }

    property int stepState: FoundObjectHiglight.Open
    readonly property bool isNext: stepState === FoundObjectHiglight.Next
    readonly property bool isTarget: stepState === FoundObjectHiglight.Target

    z: isNext || isTarget ? 2 : 0
    radius: 3
    opacity: stepState === FoundObjectHiglight.Open ? 0.4 : 0.9
    color: isTarget ? interfaceConfig.targetedFill
                    : stepState === FoundObjectHiglight.Closed ? "#595757" : interfaceConfig.lockFill
    border.color: interfaceConfig.targeted
    border.width: isTarget ? 3 : isNext ? 1 : 0

    Behavior on color { ColorAnimation {} }
    Behavior on opacity { NumberAnimation {} }
}
