import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../widgets" as Widgets

// Measures one sound at a time against a model, whose limits are set by hand.
Widgets.ColumnLayout {
    id: test

    required property SelectedModel model
    property var result: ({ vari: 0, toppeak: 0, pass: false, passvar: false, isLoca: true, hasPeaks: false })

    RecordingButtons { onStartWanted: nr.startRecording() }

    Widgets.CaptionRow {
        id: bounds
        captionText: qsTr("Bounds")

        BoundsSlider {
            tooltipText:
                qsTr("Upper and lower bounds for accepted varianse. Tighter bounds mean more selective noie detection.")
            to: test.model.highestBound
            lower: test.model.lower
            upper: test.model.upper
            Layout.fillWidth: true
            Accessible.name: bounds.captionText
            onMoved: test.model.setBounds(newLower, newUpper)
        }
        // The track ends where that of the slider row below does.
        Item { Layout.preferredWidth: cutoff.valueWidth }
    }

    Reading { captionText: qsTr("Lower bound"); value: test.model.lower }
    Reading { captionText: qsTr("Upper bound"); value: test.model.upper }

    Widgets.SliderRow {
        id: cutoff
        text: qsTr("Dist. cutoff")
        tooltipText: qsTr("Percentage of data that is allowed to be on single center in model. Lower is usually beter.")
        to: 100
        fractionDigits: 0
        value: test.model.cutoff
        onMoved: test.model.setCutoff(value)
    }

    Reading { captionText: qsTr("variance: "); value: test.result.vari }
    Reading { captionText: qsTr("Top center: "); value: test.result.toppeak }
    Lamp { captionText: qsTr("Passes test: "); lit: test.result.pass }
    Lamp { captionText: qsTr("Passes variance: "); lit: test.result.passvar }
    Lamp { captionText: qsTr("Has data: "); lit: test.result.hasPeaks }
    Lamp { captionText: qsTr("Passes top center: "); lit: !test.result.isLoca }

    Connections {
        target: nr
        // The samples of an automatic calibration come without verdicts.
        enabled: test.visible

        function onTestResult(vari, toppeak, pass, passvar, isLoca, hasPeaks) {
            test.result = { vari, toppeak, pass, passvar, isLoca, hasPeaks }
        }
    }
}
