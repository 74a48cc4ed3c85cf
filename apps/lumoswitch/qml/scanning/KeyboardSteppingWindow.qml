import QtQuick 2.15
import UINative 1.0

// The on-screen keyboard: scans a layout, follows its groups into their sub-grids, and types the
// chosen key. It is opened and closed by a KeyboardStepping.
ScanningWindow {
    id: keyboard

    // Builds and keeps the layouts' cell trees.
    property QtObject gridStorage
    // The controller's, which is told when the window has done its job.
    property QtObject machine
    property var config: ({
        fontSize: 24,
        stepping: { delay: 1500, firstStepDelay: 300, longPressDelay: 800, iconSize: 40 }
    })
    property var layout: null
    // The layout's cell tree, and the cell of it whose children are on show.
    property Item root
    property Item currentItem
    readonly property alias stepping: stepping
    readonly property alias output: output
    readonly property var inputTarget: event => stepping.input(event)

    function configure(settings) {
        config = main.cloneAndMerge(config, settings)
    }

    // The cells are built when the keyboard is first needed, which keeps them out of the start-up.
    function setLayout(newLayout) {
        layout = newLayout
        if (visible) {
            showTopGrid()
            stepping.restart()
        }
    }

    function showTopGrid() {
        root = gridStorage.getLGSI(layout, treeHolder, false)
        setCurrentItem(root)
    }

    function setCurrentItem(cell) {
        currentItem = cell
        cell.setFontSize(config.fontSize)
        cell.setIconSize(main.config.root.stepping.iconSize)
        cell.setOnClickFunction(stepping.clickSelect)
        // Settings accumulate in the engine, so what another grid may have set is put back first.
        stepping.configure({ longPressSelects: false, longPressVerticalState: false, repeats: 1,
                             targetOnlyColumns: true,
                             speak: main.config.root.speakOnKeyboard === true })
        stepping.configure(main.cloneAndMerge(config.stepping, cell.layout.stepping))
        caption.text = ""
        cell.setSubitemDiemsions()
        view.show(cell.model, Object.assign({}, cell.layout.grid))
        if (view.pitchY > view.maximumHeight)
            console.log("warning: No rows shown!")
    }

    function relayout() {
        if (!currentItem)
            return
        currentItem.setSubitemDiemsions()
        view.layout = Object.assign({}, currentItem.layout.grid)
    }

    function popup() {
        showTopGrid()
        raise()
        show()
        startDelay.restart()
    }

    function choose(cell, alternative, timeout) {
        const node = cell ? cell.layout : {}
        const isGroup = !!cell && cell.model.count > 0
        if (isGroup && !alternative) {
            setCurrentItem(cell)
            stepping.restart()
            return
        }
        if (alternative && !isGroup && node.altKey)
            output.type(node.altKey)
        else if (node.key)
            output.type(node.key)
        else if (node["function"])
            output.run(node["function"])
        timeout ? machine.toIgnoreReleaseState() : machine.toClosedState()
    }

    title: qsTr("Keyboard scanning")

    onVisibleChanged: {
        if (!visible) {
            startDelay.stop()
            stepping.stop()
        }
    }

    body: Item {
        implicitWidth: Math.max(view.implicitWidth, Math.min(titles.room.width, view.maximumWidth))
        implicitHeight: bar.y + bar.height

        KeyboardGridElement {
            id: view

            anchors.horizontalCenter: parent.horizontalCenter
            maximumWidth: 0.75 * keyboard.screen.width - 2 * keyboard.margins.width
            maximumHeight: 0.75 * keyboard.screen.height - 2 * keyboard.margins.height
                           - caption.height - bar.height
        }

        ScanningText {
            id: caption

            y: view.height
            width: parent.implicitWidth
            height: titles.room.height
            font: titles.font
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }

        StepProgress {
            id: bar

            y: caption.y + caption.height
            width: parent.implicitWidth
            height: UINative.scaleY(25)
            progress: stepping.timer.progress
        }
    }

    TextRuler {
        id: titles

        readonly property size room: extent(!keyboard.currentItem ? [] : keyboard.currentItem.subItems
                .reduce((texts, cell) => texts.concat(cell.layout.title || "", cell.layout.name || ""), []))

        font.pointSize: keyboard.config.fontSize
    }

    GridStepping {
        id: stepping

        grid: view

        onStepped: caption.text = (pointsAtCell() && item.layout.name) || ""
        onSelected: keyboard.choose(item, alternative, timeout)
        onFallout: keyboard.machine.toClosedState()
        onInfLoop: keyboard.machine.toClosedState()
    }

    KeyboardOutput {
        id: output
    }

    Item {
        id: treeHolder

        visible: false
    }

    Timer {
        id: startDelay

        interval: 10
        onTriggered: stepping.restart()
    }

    Connections {
        target: keyboard.root
        enabled: keyboard.visible

        function onContentDimensionsChanged() {
            keyboard.delayedRelayout()
        }
    }
}
