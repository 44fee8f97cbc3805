import QtQuick
import Kesharo.Ui

// A column that scrolls when it is taller than its box. Entries made in code go under `column`.
Item {
    id: list

    default property alias entries: column.data
    property alias spacing: column.spacing
    property real padding: Theme.gapSmall
    readonly property alias column: column
    readonly property alias view: view

    implicitHeight: view.contentHeight

    Flickable {
        id: view

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 2 * list.padding
        flickableDirection: Flickable.VerticalFlick
        interactive: contentHeight > height
        clip: interactive

        Column { id: column; y: list.padding; width: view.width; spacing: Theme.gapSmall }
    }
    ScrollMark { view: view }
    ScrollRectPosFixer { scroll: view }
}
