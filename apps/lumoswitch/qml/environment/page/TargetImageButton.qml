import QtQuick 2.15
import "../../scanning/choices.js" as Choices
import "../../widgets" as Widgets

Widgets.IconButton {
    property QtObject target

    source: Choices.sizedPicture(target.image, size)
    tooltipText: interfaceConfig.targetImageTooltip
}
