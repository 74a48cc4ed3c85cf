.pragma library

// A text shown as it stands in a rich or styled text, such as what a device or the system says of itself.
function escaped(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;")
}
