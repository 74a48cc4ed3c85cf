import QtQuick 2.15

// Measures texts without drawing them.
FontMetrics {
    // The width of the widest and the height of the tallest of the texts, at `pointSize`.
    function extent(texts) {
        let width = 0
        let lineCount = 1
        for (const text of texts) {
            const lines = text.split("\n")
            lineCount = Math.max(lineCount, lines.length)
            width = Math.max(width, ...lines.map(line => advanceWidth(line)))
        }
        // Reading `font` lets a binding that calls this follow the font.
        return Qt.size(font.pointSize > 0 ? Math.ceil(width) + 1 : 0, Math.ceil(height) * lineCount)
    }

    font.family: interfaceConfig.font.family
}
