import QtQuick 2.15
import UINative 1.0
import "../scanning" as Scanning
import "../scanning/choices.js" as Choices
import "../widgets" as Widgets

// Shows a target that is repeating its command. Closing it stops the target.
Scanning.ScanningWindow {
    id: cyclingWindow

    property QtObject target
    readonly property int iconSize: UINative.scaleY(main.config.root.stepping.iconSize)
    readonly property int fontSize: main.config.root.stepping.fontSize
    // Milliseconds of the current period.
    property int elapsed: 0

    component Caption: Scanning.ScanningText {
        width: parent.width
        font.pointSize: cyclingWindow.fontSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    title: qsTr("Device cycles")
    margins: Qt.size(30, 30)

    onVisibleChanged: {
        elapsed = 0
        if (!visible && target)
            target.cancel()
    }

    body: Column {
        width: Math.min(Math.max(nameWidth.width + 2, cyclingWindow.iconSize, UINative.scaleX(300)),
                        0.8 * cyclingWindow.screen.width)
        spacing: UINative.scaleY(6)

        Scanning.TintedPicture {
            x: (parent.width - width) / 2
            width: cyclingWindow.iconSize
            height: width
            source: cyclingWindow.target ? Choices.sizedPicture(cyclingWindow.target.image, width) : ""
        }

        Caption { id: name; text: cyclingWindow.target ? cyclingWindow.target.name : "" }
        Caption {
            text: cyclingWindow.target ? `${cyclingWindow.target.currentCycle}/${cyclingWindow.target.cycles}` : ""
        }

        Scanning.StepProgress {
            width: parent.width
            radius: 2
            fillColor: "#8c8c8c"
            progress: cyclingWindow.target ? cyclingWindow.elapsed / Math.max(cyclingWindow.target.cyclePeriod, 1) : 0
        }
    }

    // The window has no frame to close it by.
    Widgets.IconButton {
        anchors { top: parent.top; right: parent.right; margins: 14 }
        source: "qrc:/gfx/iconmonstr-x-mark-5.svg"
        image.color: interfaceConfig.textColor
        text: qsTr("Cancel")
        onClicked: cyclingWindow.close()
    }

    TextMetrics { id: nameWidth; font: name.font; text: name.text }

    Timer {
        interval: 50
        repeat: true
        running: cyclingWindow.visible
        onTriggered: cyclingWindow.elapsed += interval
    }

    Connections {
        target: cyclingWindow.target

        function onCancelled() { cyclingWindow.close() }

        function onCycled(end) {
            cyclingWindow.elapsed = 0
            if (end)
                cyclingWindow.close()
        }
    }
}
