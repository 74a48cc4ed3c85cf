import QtQuick 2.15
import UINative 1.0
import "../../layouts/captions.js" as Captions
import "../../layouts/nodes.js" as Nodes
import "../../scanning" as Scanning
import "items.js" as Items

// One place of the board: the layout cell in it, what choosing it does just now, and how it is dressed.
//
// Keys have the theme's fill, commands its category fill, and what does nothing has none.
Item {
    id: slot

    required property Item board
    required property var node
    // {column, row, width, height}, in cells of the grid.
    required property var spot

    readonly property Item cell: loader.item
    readonly property var current: (cell && cell.currentState) || node
    readonly property string functionName: current["function"] && current["function"] !== Items.noFunction
                                           ? current["function"] : ""
    readonly property string key: current.key ?? ""
    readonly property bool isInput: node.appr.name === "input"
    readonly property bool isCategory: functionName === "selectCategory"
    readonly property bool isInert: !functionName && !key && !current.subState && !node.acceptsSuggestions
    readonly property bool isCommand: isCategory ? category !== null
            : !isInput && !node.acceptsSuggestions && (functionName !== "" || !!current.subState)

    property string speech
    property bool keySoundExempt: false
    // The function that keeps the caption up to date.
    property string captionFunction
    // The identifier of the category of phrases that the cell offers.
    property var category: null

    // Under the highlight, in the chosen row, and switched on.
    property bool targeted: false
    property bool locked: false
    property bool marked: false

    function overlay(item) {
        cell.setSubstate(item)
        d.describe(item)
    }

    function setCaption(text) {
        cell.setAppr({ text })
        speech = text
    }

    function setSuggestion(text) {
        overlay({ key: text, appr: { text } })
    }

    x: Math.round(spot.column * board.pitch.width) + board.spacing.width
    y: Math.round(spot.row * board.pitch.height) + board.spacing.height
    width: Math.round((spot.column + spot.width) * board.pitch.width) - x
    height: Math.round((spot.row + spot.height) * board.pitch.height) - y

    Component.onCompleted: {
        loader.setSource("../../layouts/" + Nodes.cellFiles[node.appr.name], {
            fullScreen: true, contentSetsSize: false, xPos: spot.column, yPos: spot.row,
            clickOnPress: board.config.clickOnPress
        })
        cell.setLayout(node)
        cell.setCurrentState()
        cell.onClickFunction = () => board.clicked(slot)
        d.describe(node)
        d.bindCell()
        if (cell.textElement)
            d.bindText(cell.textElement)
        if (cell.imageElement)
            d.bindPicture(cell.imageElement)
    }

    QtObject {
        id: d

        // The word under a picture.
        property string label
        readonly property real unit: Math.min(slot.board.pitch.width, slot.board.pitch.height)
        readonly property bool alerting: slot.functionName === "toggleAlarm" && slot.board.alarmPlaying
        readonly property color fill: {
            if (alerting)
                return interfaceConfig.warningColor
            if (slot.isInert || slot.isInput || (slot.isCategory && !slot.isCommand))
                return interfaceConfig.fsWindowBG
            return slot.isCommand ? interfaceConfig.fsCategroyFill : interfaceConfig.fsFillColor
        }

        function describe(item) {
            const appr = item.appr ?? {}
            const caption = Captions.inLanguage(appr.text, localeConfig.root.current)
            label = appr.source ? caption : ""
            slot.speech = item.speech === undefined ? caption
                                                    : Captions.inLanguage(item.speech, localeConfig.root.current)
            slot.captionFunction = item.onChanged ?? ""
            slot.keySoundExempt = item.keySoundExempt === true
        }

        function bindCell() {
            const cell = slot.cell
            cell.fillColor = Qt.binding(() => fill)
            cell.fsTargeted = Qt.binding(() => slot.targeted)
            cell.fsTargetLocked = Qt.binding(() => slot.locked)
            cell.fsSelected = Qt.binding(() => slot.marked)
            cell.Accessible.name = Qt.binding(() => slot.speech)
        }

        // Words get the width of their cell and a size to match their neighbours'; letters are as large as can be.
        function bindText(text) {
            const isLetter = slot.node.isLetterKey === true
            text.upperCase = Qt.binding(() => slot.board.config.onlyUpper || (isLetter && slot.board.upperCase))
            text.minimumFontSize = Qt.binding(() => Math.max(1, unit * (slot.spot.width > 1 ? 0.165 : 0.1)))
            if (isLetter)
                return
            const share = slot.node.acceptsSuggestions ? 0.3 : 0.2 * slot.spot.height
            text.maximumFontSize = Qt.binding(() => Math.max(1, Math.floor(unit * share)))
            text.isSingleLine = slot.node.isSingleLine ?? !slot.isCategory
            const box = slot.cell.imageElement ?? text
            box.width = Qt.binding(() => slot.width - 0.08 * unit)
        }

        function bindPicture(picture) {
            picture.height = Qt.binding(() => slot.height * (label ? 0.6 : slot.cell.contentShare))
            picture.anchors.verticalCenterOffset = Qt.binding(() => label ? -0.09 * slot.height : 0)
        }
    }

    Loader { id: loader; anchors.fill: parent }

    // In the dark themes a cell has the colour of the window, and in the light one the chosen row has nearly that of
    // the other cells.
    Rectangle {
        readonly property bool scanned: slot.targeted || slot.locked

        anchors.fill: parent
        visible: scanned || !slot.isInert
        radius: 5
        color: "transparent"
        border.color: scanned ? interfaceConfig.fsTargeted : interfaceConfig.fsTextColor
        border.width: scanned ? Math.ceil(d.unit / 30) : slot.isInput ? 2 : 1
        opacity: scanned ? 1 : slot.isInput ? 0.6 : 0.35
    }

    Loader {
        x: 0.04 * d.unit
        y: 0.72 * slot.height
        width: slot.width - 2 * x
        height: 0.24 * slot.height
        active: d.label !== ""

        sourceComponent: Scanning.ScanningText {
            text: d.label
            color: slot.cell.textColor
            font.family: UINative.widgetLabelFont.family
            font.pixelSize: Math.max(1, Math.round(0.14 * d.unit))
            font.capitalization: slot.board.config.onlyUpper ? Font.AllUppercase : Font.MixedCase
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
