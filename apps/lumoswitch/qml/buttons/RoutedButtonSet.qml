import QtQuick 2.15
import Buttons 1.0

// The switches. Hands each press to its button's actuator, and keeps a panel in `section` for each button.
ButtonSet {
    required property ButtonsPanel section

    // The very first press in a button's life only introduces it.
    function route(identifier, signalName) {
        const button = get(identifier)
        if (button && button.actuator && button.pressCount > 1)
            button.actuator[signalName](button.event)
    }

    pressDelay: main.config.root.pressDelay
    repeatDelay: main.config.root.repeatDelay

    onPressed: {
        // Unless the introduction is on record, every start of the program would cost the user a press.
        if (!repeat && get(identifier).pressCount === 1)
            window.saveUnlessEdited()
        route(identifier, "pressed")
    }
    onReleased: route(identifier, "released")
    onAdded: {
        section.add(get(identifier))
        main.config.markChanged()
    }
    onRemoving: section.remove(get(identifier))
}
