import QtQuick 2.15
import QtQuick.Window 2.15
import UINative 1.0

// The shared dialog in which one of several texts is chosen by scanning.
ScanningWindow {
    id: dialog

    // A text or hotkey actuator whose items are offered, unless `items` are given directly.
    property QtObject actuator
    property alias config: linear.config
    property alias items: linear.items
    property alias item: linear.item
    property alias speaks: linear.speaks

    signal clickSelect(var item)

    function configure(settings) {
        linear.configure(settings)
    }

    function setText(index) {
        linear.setCurrent(index)
    }

    title: qsTr("Text strings")

    body: Item {
        id: list

        readonly property size textSize: ruler.extent(linear.entries.map(entry => entry.name))
        readonly property int rowWidth: Math.min(
                Math.max(UINative.scaleX(200), textSize.width) + UINative.scaleX(35),
                Math.floor(0.9 * Screen.width))
        readonly property int rowHeight: textSize.height + UINative.scaleY(20)
        readonly property int shown: Math.max(1, Math.min(
                linear.entries.length, 10, Math.floor(0.8 * Screen.height / rowHeight)))

        implicitWidth: rowWidth
        implicitHeight: bar.y + bar.height

        Item {
            width: list.rowWidth
            height: list.shown * list.rowHeight
            clip: true

            Column {
                y: -Math.max(0, linear.currentIndex + 1 - list.shown) * list.rowHeight

                Repeater {
                    model: linear.entries.length

                    ChoiceFrame {
                        id: row

                        scanner: linear
                        width: list.rowWidth
                        height: list.rowHeight

                        ScanningText {
                            anchors.fill: parent
                            leftPadding: row.radius + UINative.scaleX(5)
                            rightPadding: leftPadding
                            text: row.entry.name
                            color: row.textColor
                            font: ruler.font
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }

        StepProgress {
            id: bar

            y: list.shown * list.rowHeight + UINative.scaleY(10)
            width: list.rowWidth
            progress: linear.progress
        }
    }

    LinearScanner {
        id: linear

        items: dialog.actuator ? dialog.actuator.items : []
        running: dialog.visible
        emptyWarning: "Empty favorite list in stepping dialog"
        givesUpWhenEmpty: true

        onFallout: dialog.close()
        onClickSelect: dialog.clickSelect(item)
    }

    TextRuler {
        id: ruler

        font.pointSize: dialog.config.fontSize
    }
}
