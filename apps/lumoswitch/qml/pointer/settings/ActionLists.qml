import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../../widgets" as Widgets
import "actionediting.js" as Editing

// The actions of the pop-up beside those that are set aside. One action of either list can be selected.
ColumnLayout {
    id: lists

    required property DwellTimes times
    property ListModel selectedList: null
    property int selectedIndex: -1

    function select(list, index) {
        selectedList = null
        selectedIndex = index
        selectedList = index >= 0 ? list : null
    }

    function takeSelected() {
        const [list, index] = [selectedList, selectedIndex]
        select(null, -1)
        list.announceRemove(index)
        main.config.markChanged()
        return main.dwellClickListTake(list, index)
    }

    function transfer() {
        const other = selectedList === dwellClickListModel ? unusedClickActions : dwellClickListModel
        const action = takeSelected()
        // The times may have changed while it was set aside.
        action.timeToSelect = times.timeFor(action.clickType) ?? action.timeToSelect
        other.append(action)
        select(other, other.count - 1)
    }

    function add() {
        select(null, -1)
        unusedClickActions.insert(0, Editing.newAction(clickTypeModel, times.waitTime))
        main.config.markChanged()
        select(unusedClickActions, 0)
    }

    function remove() {
        const [list, index] = [selectedList, selectedIndex]
        takeSelected()
        select(list, Math.min(index, list.count - 1))
    }

    spacing: UINative.scaleY(5)

    RowLayout {
        spacing: UINative.scaleX(3)

        ActionList {
            title: qsTr("Used actions")
            list: dwellClickListModel
            selectedIndex: lists.selectedList === list ? lists.selectedIndex : -1
            firstMarked: Math.min(list.startIndex, Math.max(0, list.count - markedCount))
            markedCount: main.config.root.handsfree.maxDisplayed
            onSelected: lists.select(list, index)
        }

        Widgets.IconButton {
            source: "qrc:/gfx/iconmonstr-arrow-28-1.svg"
            image.rotation: lists.selectedList === unusedClickActions ? 180 : 0
            enabled: lists.selectedList !== null
            tooltipText: qsTr("Move action to the other list")
            onClicked: lists.transfer()
        }

        ActionList {
            title: qsTr("Unused actions")
            list: unusedClickActions
            selectedIndex: lists.selectedList === list ? lists.selectedIndex : -1
            onSelected: lists.select(list, index)
        }
    }

    RowLayout {
        Widgets.Button { text: qsTr("Add action"); onClicked: lists.add() }
        Widgets.Button {
            text: qsTr("Remove action")
            visible: lists.selectedList !== null && !lists.selectedList.get(lists.selectedIndex).defaultAction
            onClicked: lists.remove()
        }
    }
}
