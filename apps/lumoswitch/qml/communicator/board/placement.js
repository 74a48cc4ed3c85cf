.pragma library

// Where the items of a screen go, and the rows in which they are scanned.

// Fills `columns` columns row by row, around the taller items of earlier rows.
// Gives {column, row, width, height} for each item.
function place(items, columns) {
    const firstFreeRow = new Array(columns).fill(0)
    let row = 0
    let column = 0
    return items.map(item => {
        while (column >= columns || firstFreeRow[column] > row) {
            if (++column >= columns) {
                column = 0
                ++row
            }
        }
        const spot = { column, row, width: item.appr.width || 1, height: item.appr.height || 1 }
        if (column + spot.width > columns)
            console.log(`ERROR: ittem out of bounds: row ${row}, column ${column}, width ${spot.width}`)
        firstFreeRow.fill(row + spot.height, column, column + spot.width)
        column += spot.width
        return spot
    })
}

// The cells that span a row, from left to right.
function cellsInRow(cells, row) {
    return cells.filter(cell => row >= cell.spot.row && row < cell.spot.row + cell.spot.height)
                .sort((a, b) => a.spot.column - b.spot.column)
}

// The first row below `row` that holds other cells.
function rowAfter(cells, row) {
    const ends = cellsInRow(cells, row).map(cell => cell.spot.row + cell.spot.height)
    return ends.length > 0 ? Math.min(...ends) : row + 1
}
