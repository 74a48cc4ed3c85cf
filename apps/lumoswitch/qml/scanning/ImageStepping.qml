import QtQuick 2.15
import QtQuick.Window 2.15
import UINative 1.0
import "choices.js" as Choices

// A row of pictures that is scanned from left to right, with the current one's name below it.
// Its implicit size is the room it needs.
Item {
    id: stepping

    property QtObject owner
    property alias running: linear.running
    property alias config: linear.config
    property alias items: linear.items
    property alias item: linear.item
    property alias speaks: linear.speaks
    property int cellSize: UINative.scaleX(config.iconSize)

    signal clickSelect(var item)
    signal fallout()
    // Asks whatever shows this to close.
    signal closeSignal()

    function configure(settings) {
        linear.configure(settings)
    }

    function setFavorite(index) {
        linear.setCurrent(index)
    }

    function stopStepping() {
        owner = null
        closeSignal()
    }

    implicitWidth: Math.min(Math.max(cellSize * linear.entries.length, names.widest.width)
                            + UINative.scaleX(20),
                            Math.floor(0.9 * Screen.width))
    implicitHeight: bar.y + bar.height

    LinearScanner {
        id: linear

        config: ({ iconSize: 64, fontSize: 20, delay: 1500, firstStepDelay: 300, repeats: 1 })
        speaks: true
        running: stepping.visible
        emptyWarning: "Empty item list in stepping dialog"

        onFallout: {
            stepping.fallout()
            stepping.stopStepping()
        }
        onClickSelect: {
            stepping.clickSelect(item)
            stepping.stopStepping()
        }
    }

    TextRuler {
        id: names

        readonly property size widest: extent(linear.entries.map(entry => entry.name))

        font.pointSize: stepping.config.fontSize
    }

    Item {
        id: strip

        readonly property int shown: Math.max(1, Math.min(
                linear.entries.length, Math.floor(stepping.implicitWidth / stepping.cellSize)))

        anchors.horizontalCenter: parent.horizontalCenter
        width: shown * stepping.cellSize
        height: stepping.cellSize
        clip: true

        Row {
            x: -Math.max(0, linear.currentIndex + 1 - strip.shown) * stepping.cellSize

            Repeater {
                model: linear.entries.length

                ChoiceFrame {
                    id: frame

                    scanner: linear
                    width: stepping.cellSize
                    height: stepping.cellSize

                    TintedPicture {
                        anchors.fill: parent
                        anchors.margins: UINative.scaleX(6)
                        source: Choices.sizedPicture(frame.entry.image, stepping.cellSize)
                        sourceSize: Qt.size(stepping.cellSize, stepping.cellSize)
                        tint: frame.textColor
                    }
                }
            }
        }
    }

    ScanningText {
        id: caption

        readonly property var entry: linear.entries[linear.currentIndex]
        // Room for the longest name, so that the window keeps its size from step to step.
        readonly property int lines: names.widest.width <= width ? 1 : Math.min(
                4, Math.ceil(1.1 * names.widest.width / width))

        y: strip.height
        width: stepping.implicitWidth
        height: names.widest.height * lines + UINative.scaleY(6)
        text: entry ? entry.name : ""
        font: names.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }

    StepProgress {
        id: bar

        y: caption.y + caption.height
        width: parent.width
        progress: linear.progress
    }
}
