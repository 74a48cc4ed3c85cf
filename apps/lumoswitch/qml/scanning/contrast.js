.pragma library

function brightness(color) {
    return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b
}

// The theme's text colour, unless it could hardly be read on `fill`: the dark themes have light
// text, and light highlights too.
function legible(textColor, fill) {
    if (fill.a < 0.5 || Math.abs(brightness(textColor) - brightness(fill)) >= 0.3)
        return textColor
    return brightness(fill) > 0.5 ? "black" : "white"
}
