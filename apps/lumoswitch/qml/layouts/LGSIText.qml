import QtQuick 2.15
import UINative 1.0
import "../scanning" as Scanning
import "captions.js" as Captions

// The caption of a cell. It is either drawn at `maximumFontSize`, and its implicit size says how
// much room that takes, or `fitted` to the size that it is given.
Item {
    id: element

    property string text: "?"
    property color color: interfaceConfig.textColor
    property bool upperCase: false
    property bool fitted: false
    property real maximumFontSize: fitted ? 200 : interfaceConfig.fontSize(20)
    property real minimumFontSize: 23
    // Otherwise a text that is too wide even at the minimum size is broken into two lines.
    property bool isSingleLine: true
    property bool alwaysCenter: true
    property real lineMargin: 5

    function setText(caption) {
        d.fixedSize = 0
        text = Captions.inLanguage(caption, localeConfig.root.current)
    }

    function getFontSize() {
        return d.fontSize
    }

    // Holds until the next `setText`.
    function setFontSize(points) {
        d.fixedSize = points
    }

    function toUpperCase() {
        upperCase = true
    }

    function toLowerCase() {
        upperCase = false
    }

    implicitWidth: firstLine.implicitWidth + 2 * lineMargin
    implicitHeight: firstLine.implicitHeight

    QtObject {
        id: d

        property real fixedSize: 0
        readonly property string shown: element.upperCase ? element.text.toUpperCase() : element.text
        readonly property real room: element.width - 2 * element.lineMargin
        // Sizes grow in step with the font, so one measurement tells which size fits.
        readonly property size perPoint: element.fitted ? perPointOf(shown) : Qt.size(0, 0)
        readonly property real fittingSize: Math.floor(Math.min(room / perPoint.width,
                                                                element.height / perPoint.height))
        readonly property real fontSize: !element.fitted ? fixedSize || element.maximumFontSize
                : Math.min(fixedSize || element.maximumFontSize,
                           Math.max(fittingSize || 0, element.minimumFontSize))
        readonly property bool overflows: element.fitted && perPoint.width * fontSize > room
        readonly property var lines: !overflows || element.isSingleLine ? [shown]
                : Captions.splitInTwo(shown, line => perPointOf(line).width * fontSize <= room)

        function perPointOf(line) {
            const size = ruler.extent([line])
            return Qt.size(size.width / ruler.font.pointSize, size.height / ruler.font.pointSize)
        }
    }

    Scanning.TextRuler {
        id: ruler

        font.family: UINative.widgetLabelFont.family
        font.pointSize: 100
    }

    Scanning.ScanningText {
        id: firstLine

        readonly property bool cut: d.overflows && d.lines.length === 1

        x: element.lineMargin
        y: (element.height - d.lines.length * height) / 2
        width: d.room
        text: d.lines[0]
        color: element.color
        font.family: ruler.font.family
        font.pointSize: d.fontSize
        elide: cut && !element.isSingleLine ? Text.ElideLeft : Text.ElideNone
        horizontalAlignment: cut && !element.alwaysCenter ? Text.AlignLeft : Text.AlignHCenter
    }

    Loader {
        x: firstLine.x
        y: firstLine.y + firstLine.height
        width: firstLine.width
        active: d.lines.length > 1

        sourceComponent: Scanning.ScanningText {
            text: d.lines[1] || ""
            color: element.color
            font: firstLine.font
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
