import QtQuick
import Kesharo.Platform
import Kesharo.Ui

ProfileAvatar {
    id: tile

    implicitWidth: 312
    implicitHeight: 420
    avatarImage: portrait
    purchasableButton: price
    lockObject: lock
    unlockLevelText: needed

    Plate {
        anchors.fill: parent
        shape: Plate.Arch
        radius: Theme.radius
        color: price.equipped ? Theme.emerald.top : lock.visible ? Theme.dark.top : Theme.blue.top
        bottomColor: price.equipped ? Theme.emerald.bottom : Theme.dark.bottom
        borderWidth: price.equipped ? 8 : 4
        borderColor: lock.visible ? Theme.nightLine : Theme.goldLight
        borderBottomColor: lock.visible ? Theme.night : Theme.goldDeep
    }
    Plate { anchors { fill: portrait; margins: -6 } radius: width / 2; color: lock.visible ? Theme.nightLine : Theme.gold }
    CustomImage { id: portrait; x: (tile.width - width) / 2; y: 72; width: 204; height: 204; color: lock.visible ? "#8088B0" : "white" }
    PriceButton { id: price; objectName: "Price"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 } height: 98 }
    Item {
        id: lock

        objectName: "Lock"
        anchors.fill: parent

        Picture { x: (tile.width - width) / 2; y: 204; width: 96; height: 96; source: "common/lock" }
        CustomText { id: needed; x: 20; y: 304; width: tile.width - 40; height: 96; wrap: true; size: Theme.textSmall; color: Theme.mist }
    }
}
