import "../../widgets" as Widgets

Widgets.ConfigSlider {
    from: 0
    to: 100
    fractionDigits: 0
    unitText: "%"
}
