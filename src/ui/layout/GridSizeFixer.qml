import QtQuick
import Kesharo.Ui

// A grid whose cells fill it. Set `columns` or `rows` and the grid's size; each child takes `cellWidth` and `cellHeight`.
Grid {
    // A repeater is a child too, but no cell.
    readonly property int cellCount: Array.from(children).filter(child => !(child instanceof Repeater)).length
    readonly property int columnCount: columns > 0 ? columns : rows > 0 ? Math.max(1, Math.ceil(cellCount / rows)) : 1
    readonly property int rowCount: rows > 0 ? rows : columns > 0 ? Math.max(1, Math.ceil(cellCount / columns)) : 1
    readonly property real cellWidth: (width - leftPadding - rightPadding - columnSpacing * (columnCount - 1)) / columnCount
    readonly property real cellHeight: (height - topPadding - bottomPadding - rowSpacing * (rowCount - 1)) / rowCount

    columnSpacing: spacing
    rowSpacing: spacing
    LayoutMirroring.enabled: Theme.rtl
}
