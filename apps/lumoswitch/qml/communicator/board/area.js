.pragma library

// The part of the screen that the board takes: {x, y, width, height, horSpacing, verSpacing} in pixels, seen with
// the screen's long side across. It is stored in reference pixels, which `scale` converts.

function whole(screen) {
    return { x: 0, y: 0, width: screen.width, height: screen.height, horSpacing: 0, verSpacing: 0 }
}

function fromSettings(settings, screen, scale) {
    const area = {
        x: scale.scaleX(settings.xModifier),
        y: scale.scaleY(settings.yModifier),
        width: screen.width - scale.scaleX(settings.widthModifier),
        height: screen.height - scale.scaleY(settings.heightModifier),
        horSpacing: scale.scaleX(settings.hMarginModifier),
        verSpacing: scale.scaleY(settings.vMarginModifier)
    }
    return isUsable(area, screen) ? area : whole(screen)
}

function toSettings(area, screen, scale) {
    return {
        xModifier: scale.unscaleX(area.x),
        yModifier: scale.unscaleY(area.y),
        widthModifier: scale.unscaleX(screen.width - area.width),
        heightModifier: scale.unscaleY(screen.height - area.height),
        hMarginModifier: scale.unscaleX(area.horSpacing),
        vMarginModifier: scale.unscaleY(area.verSpacing)
    }
}

// The cells that adjust the board are on the board, so it must not get out of reach.
function isUsable(area, screen) {
    const inReach = (start, length, spacing, room) =>
        length >= room / 4 && spacing <= length / 20
        && Math.min(start + length, room) - Math.max(start, 0) >= length / 2
    return inReach(area.x, area.width, area.horSpacing, screen.width)
        && inReach(area.y, area.height, area.verSpacing, screen.height)
}
