.pragma library
.import "../shell/objects.js" as Objects

function hasSameType(a, b) {
    return typeof a === typeof b && Objects.isMap(a) === Objects.isMap(b) && Array.isArray(a) === Array.isArray(b)
}

// The stored settings over the defaults: maps key by key, lists whole. Unknown keys stay, and a value of the wrong
// type gives way to its default.
function withDefaults(defaults, stored) {
    const settings = Objects.isMap(stored) ? Objects.clone(stored) : {}
    for (const key of Object.keys(defaults)) {
        const fallback = defaults[key]
        if (Objects.isMap(fallback))
            settings[key] = withDefaults(fallback, settings[key])
        else if (typeof fallback === "number" && isNumeral(settings[key]))
            settings[key] = Number(settings[key])
        else if (!hasSameType(fallback, settings[key]))
            settings[key] = Objects.clone(fallback)
    }
    return settings
}

function isNumeral(value) {
    return typeof value === "string" && value.trim() !== "" && isFinite(value)
}
