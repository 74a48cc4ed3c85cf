import Buttons 1.0
import "objects.js" as Objects

// A configuration document as the user interface sees it. `root` holds the current settings, unsaved edits
// included, and is rebuilt when the document is saved. Edits go through set() or store(), which refresh every
// binding that reads `root`.
Configuration {
    property var root: merge(enclosed, persistent)
    property bool acceptSave: false

    // The value at a dotted key such as "stepping.delay".
    function value(key) {
        return Objects.valueAt(root, key)
    }

    // Changes a value without counting that as an edit of the user's. Returns whether it was different.
    function store(key, newValue) {
        // An object may have been edited in place, so only plain values can be known to be the same.
        if (typeof newValue !== "object" && value(key) === newValue)
            return false
        Objects.putAt(root, key, newValue)
        rootChanged()
        return true
    }

    function set(key, newValue) {
        if (store(key, newValue))
            markChanged()
    }

    function markChanged() {
        if (acceptSave)
            changed = true
    }
}
