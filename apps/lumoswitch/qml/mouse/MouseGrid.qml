import QtQuick 2.15
import QtQml.Models 2.15
import UINative 1.0

// MouseSteppingGridItems, row by row.
ObjectModel {
    property int columns: count

    function cells() {
        return Array.from({ length: count }, (_, index) => get(index))
    }

    function layout() {
        return { rows: Math.ceil(count / columns), columns: columns,
                 cellWidth: get(0).width, cellHeight: get(0).height, cellSpacing: UINative.scaleX(5) }
    }
}
