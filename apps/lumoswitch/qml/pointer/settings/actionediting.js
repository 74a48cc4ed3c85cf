.pragma library

// What the edits of a dwell action change in it.

function newAction(clickTypes, waitTime) {
    const type = clickTypes.getElementByClickType("NewAction")
    return Object.assign(typeChanges(type.clickType, waitTime, false), {
        name: type.name, image: type.image, defaultName: true, defaultImage: true, defaultAction: false
    })
}

function typeChanges(clickType, timeToSelect, useDefaultLeft) {
    const particular = {
        ScrollUp: { clickParameter: { wheelAmount: 5 }, repeats: true },
        ScrollDown: { clickParameter: { wheelAmount: -5 }, repeats: true },
        AltTab: { repeats: true },
        DefaultLeftToggle: { toggled: useDefaultLeft, alternateImage: "image://gfx/clickLock.svg" },
        Hotkey: { clickParameter: keyParameter(0, 0, false, Qt.NoModifier) }
    }
    const common = {
        clickType, timeToSelect, clickParameter: {}, repeats: false, toggled: false, alternateImage: "none"
    }
    return Object.assign(common, particular[clickType])
}

function keyParameter(code, eventKey, isScanCode, modifiers) {
    return {
        code, eventKey, isScanCode,
        shift: Boolean(modifiers & Qt.ShiftModifier),
        ctrl: Boolean(modifiers & Qt.ControlModifier),
        alt: Boolean(modifiers & Qt.AltModifier),
        windows: Boolean(modifiers & Qt.MetaModifier)
    }
}

function presetChanges(preset) {
    return {
        repeats: false,
        clickParameter: {
            code: preset.vkcode, eventKey: preset.eventKey, isScanCode: false,
            shift: preset.useShift, ctrl: preset.useCtrl, alt: preset.useAlt, windows: preset.useWindows
        }
    }
}
