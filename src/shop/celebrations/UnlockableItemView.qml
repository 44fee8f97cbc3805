import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

UnlockableItem {
    id: item

    objectName: "Unlocked"
    height: width + (item.name !== "" ? caption.height + 12 : 0)
    lockShatterAnimator: lock

    Item {
        id: figure

        width: item.width
        height: width

        Picture { anchors { fill: parent; margins: -item.width * 0.2 } source: "common/glow"; color: Theme.gold; visible: !item.gray }
        Picture { anchors.fill: parent; source: item.sprite; grayscale: item.gray }
        LockShatterEffect { id: lock; anchors.centerIn: parent; width: item.width * 0.56; height: width }
    }
    // A deck or a room is named, so that the player knows which one has opened.
    GoldText {
        id: caption

        objectName: "Name"
        anchors { top: figure.bottom; topMargin: 12 }
        width: item.width
        height: 64
        size: 40
        visible: item.name !== ""
        key: item.name
    }
}
