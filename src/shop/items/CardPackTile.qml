import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

CardItemInUI {
    id: tile

    implicitWidth: 984
    // Low enough for the three packs to stand whole above the footer's raised tab on a phone.
    implicitHeight: 360
    packImage: pack
    nameText: name
    lockText: needed
    purchasableButton: price
    previewButton: preview
    shuffler: stack

    Panel { anchors.fill: parent; ornate: false; radius: 44; tone: price.equipped ? Theme.emerald : tile.locked ? Theme.dark : Theme.blue }
    Picture { anchors.centerIn: pack; width: 340; height: 340; source: "common/medallion"; opacity: 0.22 }
    CustomImage {
        id: pack
        x: Theme.rtl ? tile.width - width - 30 : 30
        anchors.verticalCenter: parent.verticalCenter
        width: 310
        height: 310
        color: tile.locked ? "#9098C0" : "white"
    }

    Item {
        x: (tile.width - width) / 2
        y: (tile.height - height) / 2
        width: 280
        height: 360

        GoldText { id: name; y: 37; width: parent.width; height: 96; size: 54 }
        Divider { y: 141; x: 20; width: 240; height: 26 }
        PriceButton { id: price; objectName: "Price"; y: 201; width: parent.width; height: 112; visible: !tile.locked }
        Item {
            objectName: "Lock"
            anchors.fill: parent
            visible: tile.locked

            Picture { x: (parent.width - width) / 2; y: 181; width: 92; height: 92; source: "common/lock" }
            CustomText { id: needed; y: 277; width: parent.width; height: 60; size: Theme.textSmall; color: Theme.mist }
        }
    }

    CustomButton {
        id: preview
        objectName: "Preview"
        // The fan's motion reaches further to the right than to the left, so it is not mirrored.
        x: Theme.rtl ? 40 : tile.width - width - 31
        y: (tile.height - height) / 2
        width: stack.width
        height: 330

        ShufflePreview { id: stack }
        StarBadge { x: (preview.width - width) / 2; y: preview.height - height; width: 100; tone: Theme.teal; icon: "icons/play"; visible: !stack.playing }
    }
}
