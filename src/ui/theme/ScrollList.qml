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
        interactive: contentHeight > height + 1
        clip: interactive

        Column { id: column; y: list.padding; width: view.width; spacing: Theme.gapSmall }
    }
    // Where it is set, the lines that go on under the bottom edge fade into this colour, rather than show cut.
    property color fadeColor: "transparent"

    Rectangle {
        anchors { left: view.left; right: view.right; bottom: view.bottom }
        objectName: "Fade"
        height: Math.min(96, view.height / 4)
        visible: list.fadeColor.a > 0 && view.interactive && !view.atYEnd
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(list.fadeColor, 0) }
            GradientStop { position: 1; color: list.fadeColor }
        }
    }
    ScrollMark { view: view }
    ScrollRectPosFixer { scroll: view }
}
