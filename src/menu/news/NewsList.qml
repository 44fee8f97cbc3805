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
    EmptyNote { id: empty; objectName: "Empty"; anchors.centerIn: parent; anchors.verticalCenterOffset: -120 }
}
