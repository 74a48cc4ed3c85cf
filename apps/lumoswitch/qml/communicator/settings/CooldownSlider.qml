import "../../widgets" as Widgets

Widgets.ConfigDurationSlider {
    text: qsTr("Press cooldown")
    from: 0
    to: 5000
    tooltipText: interfaceConfig.pressCooldownTooltip
}
