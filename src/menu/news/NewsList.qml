import QtQuick
import Kesharo.Ui
import Kesharo.Menu

NewsTab {
    property alias emptyKey: empty.key
    property alias emptyIcon: empty.icon

    anchors { fill: parent; topMargin: Theme.touch + Theme.gap }
    itemsParent: list.column
    thereIsNoNewsMessage: empty

    ScrollList { id: list; anchors.fill: parent; spacing: Theme.gap }
    // In the middle of the room under the tabs, on every shape.
    EmptyNote { id: empty; objectName: "Empty"; anchors.centerIn: parent }
}
