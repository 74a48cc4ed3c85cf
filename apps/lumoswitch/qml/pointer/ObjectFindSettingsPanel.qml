import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../widgets" as Widgets
import "settings" as Settings

// Edits one block of object-scanning settings.
Widgets.ColumnLayout {
    id: block

    // Anything with value(key) and set(key, value), and the dotted key of the block in it.
    required property QtObject store
    required property string key

    // The rows' own store: the block alone.
    function value(name) { return store.value(key + "." + name) }
    function set(name, newValue) { store.set(key + "." + name, newValue) }

    RowLayout {
        Widgets.SettingsGroupCaption { text: qsTr("Object find settings") }
        Settings.TransparencyWarning {}
    }

    Widgets.ConfigDurationSlider {
        store: block; key: "objectStepDelay"; text: qsTr("Object Delay"); from: 500; to: 5000
    }
    Widgets.ConfigDurationSlider {
        store: block; key: "firstStepDelay"; text: qsTr("First step delay"); from: 100; to: 2000
    }
    Widgets.ConfigSlider { store: block; key: "repeats"; text: qsTr("Repeats"); from: 1; to: 5; fractionDigits: 0 }
    Widgets.ConfigCheckBox { id: instantMove; store: block; key: "instantMove"; text: qsTr("Instant mouse move") }
    Widgets.ConfigSlider {
        store: block; key: "objectMoveSpeed"; text: qsTr("transit speed")
        from: 50; to: 1000; fractionDigits: 0; unitText: qsTr("p/s")
        visible: !instantMove.checked
    }
    Widgets.ConfigSlider {
        store: block; key: "screenRegions"; text: qsTr("Screen regions"); from: 1; to: 20; fractionDigits: 0
    }
    Widgets.ConfigSlider {
        store: block; key: "pointerRadius"; text: qsTr("Pointer radius")
        from: 10; to: 50; fractionDigits: 0; unitText: qsTr("p")
    }
    Widgets.SliderRow {
        text: qsTr("Pointer transparency"); from: 0; to: 100; fractionDigits: 0; unitText: "%"
        value: Math.round(100 - 100 * block.value("pointerOpacity"))
        onMoved: block.set("pointerOpacity", (100 - value) / 100)
    }
    Widgets.ConfigColorRow { store: block; key: "pointerColor"; captionText: qsTr("Pointer color") }
    Widgets.ConfigSlider {
        store: block; key: "borderWidth"; text: qsTr("Brdr. width"); from: 0; to: 30; fractionDigits: 0
    }
    Widgets.ConfigColorRow { store: block; key: "borderColor"; captionText: qsTr("brdr. color") }
}
