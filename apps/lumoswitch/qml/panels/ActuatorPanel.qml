import QtQuick 2.15
import QtQuick.Window 2.15
import Buttons 1.0
import "../shell/objects.js" as Objects
import "settings.js" as Settings

// One function of one button: its actuator, its settings and the controls that edit them.
//
// The panel always exists, for a command line can use any function. Its `controls` are built only when they are
// first seen, so nothing that a press needs may live in them.
Item {
    id: panel

    // The tab.
    property string title
    property string tooltipText
    property url icon
    // What the command line's "-f" calls this function.
    property int functionNumber
    // Where the button's entry keeps the settings.
    property string settingsKey

    property Actuator actuator
    property ButtonModel button
    property var defaults: ({})
    // The stored settings over `defaults`. Bindings read them with value(); edits go through set().
    property var config: Objects.clone(defaults)
    property Component controls

    // Just before the actuator loads: the moment to give it its targets.
    signal loading()
    signal loaded()

    function init(owner) {
        button = owner
    }

    function load(newConfig) {
        config = Settings.withDefaults(defaults, newConfig ?? config)
        loading()
        actuator.load(config)
        loaded()
    }

    function save(stored) {
        return actuator.save(main.mergeConfigs(stored, config))
    }

    // The setting at a dotted key such as "stepping.fontSize".
    function value(key) {
        return Objects.valueAt(config, key)
    }

    // Changes a setting without counting that as an edit of the user's.
    function store(key, newValue) {
        Objects.putAt(config, key, newValue)
        configChanged()
    }

    function set(key, newValue) {
        store(key, newValue)
        main.config.markChanged()
    }

    // A user's edit of what the actuator or one of its targets keeps itself.
    function edit(target, changes) {
        Object.assign(target, changes)
        main.config.markChanged()
    }

    // The command line that runs one target of this function.
    function commandFor(targetId) {
        const argument = typeof targetId === "string" ? button.quoteArgument(targetId) : targetId
        return `${button.getCommand()} -f ${functionNumber} -t ${argument}`
    }

    // The button's panel for another function.
    function sibling(number) {
        return parent.panelFor(number)
    }

    width: parent ? parent.width : 0
    height: view.height
    visible: false

    Loader {
        id: view

        readonly property bool seen: panel.visible && panel.button !== null && Window.visibility !== Window.Hidden

        width: parent.width
        active: false
        sourceComponent: panel.controls
        onSeenChanged: active = active || seen
    }
}
