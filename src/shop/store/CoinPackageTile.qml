import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

ShopItem {
    id: tile

    readonly property bool promoted: firstTime.visible || extra.visible

    implicitWidth: 312
    implicitHeight: 470
    iconImage: pile
    rewardText: amount
    buyButton: price
    firstTimeOfferBadge: firstTime
    additionalCoinPromotion: extra

    Plate {
        anchors.fill: parent
        shape: Plate.Arch
        radius: Theme.radius
        color: tile.promoted ? Theme.red.top : Theme.emerald.top
        bottomColor: tile.promoted ? Theme.rubyDeep : Theme.emerald.lip
        borderWidth: 6
        borderColor: Theme.goldLight
        borderBottomColor: Theme.goldDeep
        shadow: 10
    }
    Picture { anchors.centerIn: pile; width: 290; height: 290; source: "common/rays"; color: Theme.goldLight; opacity: 0.55 }
    CustomImage { id: pile; x: (tile.width - width) / 2; y: 44; width: 240; height: 240 }
    GoldText { id: amount; objectName: "Amount"; x: 18; y: 278; width: tile.width - 36; height: 68; size: 46 }
    PriceButton { id: price; objectName: "Price"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18 } height: 100 }

    component Tag: Plate {
        anchors.fill: parent
        shape: Plate.Cartouche
        radius: 28
        borderWidth: 4
        borderColor: Theme.goldLight
        borderBottomColor: Theme.gold
        gloss: 0.25
        shadow: 8
    }
    component Bonus: Row {
        readonly property alias label: label

        anchors.centerIn: parent
        spacing: 4
        LayoutMirroring.enabled: Theme.rtl

        CustomText { id: label; width: Math.min(implicitWidth, 160); height: 56; size: 38; outlineColor: Theme.nightDeep }
        Picture { y: 7; width: 42; height: 42; source: "common/coin" }
    }

    AdditionalCoinPromotion {
        id: extra
        objectName: "ExtraCoins"
        x: (tile.width - width) / 2
        y: 8
        width: 250
        height: 66
        rotation: -6
        visible: false
        amountText: extraAmount.label

        Tag { color: Theme.teal.top; bottomColor: Theme.teal.bottom }
        Bonus { id: extraAmount }
    }
    FirstTimeOfferBadge {
        id: firstTime
        objectName: "FirstTimeOffer"
        anchors.fill: extra
        rotation: extra.rotation
        visible: false
        titleText: title
        coinHolder: firstAmount
        amountText: firstAmount.label

        Tag { color: Theme.blue.top; bottomColor: Theme.blue.bottom }
        CustomText { id: title; anchors { fill: parent; leftMargin: 26; rightMargin: 26 } key: "Dialog/FirstTimeOffer/Badge"; size: Theme.textSmall }
        Bonus { id: firstAmount }
    }
}
