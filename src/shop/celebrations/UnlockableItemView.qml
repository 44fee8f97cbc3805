import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

UnlockableItem {
    id: item

    objectName: "Unlocked"
    height: width
    lockShatterAnimator: lock

    Picture { anchors { fill: parent; margins: -item.width * 0.2 } source: "common/glow"; color: Theme.gold; visible: !item.gray }
    Picture { anchors.fill: parent; source: item.sprite; grayscale: item.gray }
    LockShatterEffect { id: lock; anchors.centerIn: parent; width: item.width * 0.56; height: width }
}
