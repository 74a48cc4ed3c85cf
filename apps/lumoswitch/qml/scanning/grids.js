.pragma library

// Questions about a scanning grid: `model` holds the cells row by row, `layout.columns` to a row.

function cells(grid) {
    return Array.from({ length: grid.model.count }, (_, index) => grid.model.get(index))
}

function currentCell(grid) {
    const index = grid.currentIndex
    return index >= 0 && index < grid.model.count ? grid.model.get(index) : null
}

function hasOneRow(grid) {
    return grid.layout.rows === 1
}

function column(grid, index) {
    const columns = grid.layout.columns
    return cells(grid).filter((_, other) => other % columns === index % columns)
}

function row(grid, index) {
    const first = index - index % grid.layout.columns
    return cells(grid).slice(first, first + grid.layout.columns)
}

// The index of the first cell at or below `index` that scanning stops on, or -1.
function firstStopDownFrom(grid, index) {
    for (; index < grid.model.count; index += grid.layout.columns) {
        if (!grid.model.get(index).disabledInCommunicator)
            return index
    }
    return -1
}

// The same for the given column and then for the following ones, once around the grid.
function firstStopFromColumn(grid, firstColumn) {
    const columns = grid.layout.columns
    for (let tries = 0; tries < columns; ++tries) {
        const index = firstStopDownFrom(grid, (firstColumn + tries) % columns)
        if (index >= 0)
            return index
    }
    return -1
}
