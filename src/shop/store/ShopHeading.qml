import QtQuick
import Kesharo.Ui

// The title of one section of the shop, between two flourishes.
Item {
    id: heading

    property alias key: label.key

    anchors.horizontalCenter: parent.horizontalCenter
    width: 984
    height: 92

    GoldText { id: label; anchors.centerIn: parent; width: Math.min(implicitWidth, 520); size: Theme.textLarge }
    Divider { anchors.verticalCenter: parent.verticalCenter; width: label.x - Theme.gap }
    Divider { anchors.verticalCenter: parent.verticalCenter; x: heading.width - width; width: label.x - Theme.gap }
}
