import QtQuick 2.15
import "../../widgets" as Widgets

// The choice and the volume of one Voice.
Widgets.ColumnLayout {
    id: rows

    required property QtObject voice
    required property var names
    property alias captionText: choice.captionText
    property alias tooltipText: choice.tooltipText
    property alias volumeTooltipText: volume.tooltipText

    // With no voices at all the service is probably just away, and the stored name is worth keeping.
    function showStored() {
        if (names.length > 0)
            main.config.store(voice.nameKey, names[voice.indexIn(names)])
        choice.currentIndex = Qt.binding(() => voice.indexIn(names))
    }

    onNamesChanged: Qt.callLater(showStored)
    Component.onCompleted: showStored()

    Widgets.ComboBoxRow {
        id: choice

        model: rows.names
        onActivated: {
            console.log("setting voice to " + index)
            main.config.set(rows.voice.nameKey, rows.names[index])
        }
    }

    Widgets.SliderRow {
        id: volume

        text: qsTr("Volume"); from: 0; to: 100; fractionDigits: 0
        value: rows.voice.volume
        onMoved: {
            const differs = value !== rows.voice.volume
            main.config.set(rows.voice.volumeKey, value)
            if (differs && !sapi.speaking)
                rows.voice.saySample()
        }
    }
}
