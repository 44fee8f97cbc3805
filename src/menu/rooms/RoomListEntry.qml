import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

GameModeSubCategoryItem {
    id: entry
    width: 984
    height: Theme.rowHeight

    ListRow {
        anchors.fill: parent

        Picture { id: view; anchors { left: parent.left; top: parent.top; margins: 12 } width: 130; height: 130; source: entry.picture }
        CustomText { anchors { fill: parent; leftMargin: view.width + 44 } align: CustomText.Leading; size: Theme.textLarge }
    }
}
