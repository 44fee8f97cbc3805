import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

DailyRewardCardItem {
    id: card

    objectName: "Card"
    frontView: front
    backView: back
    pointerArea: pointer

    DailyRewardCardItemBackView {
        id: back

        objectName: "Back"
        anchors.fill: parent
        shakenRect: picture
        floatingRect: floating

        Item {
            id: floating

            anchors.fill: parent
            scale: pointer.pressed ? 0.96 : 1

            Picture { id: picture; anchors.fill: parent; source: Theme.rtl ? "rewards/card_back_fa" : "rewards/card_back" }
        }
    }
    DailyRewardCardItemFrontView {
        id: front

        objectName: "Front"
        anchors.fill: parent
        visible: false

        Picture { anchors.fill: parent; source: "rewards/card_front" }
        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -card.height * 0.12; width: card.width * 0.56; height: width; source: front.suitImage }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.height * 0.69
            // Once the winners are collected, the dimmed cards under their fan keep their suit but not their coins,
            // whose cut-off figures would read as another prize; so do the winners under the front one.
            visible: card.opacity > 0.99 && card.figureShown
            spacing: 6
            scale: Math.min(1, card.width * 0.76 / Math.max(1, width))

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52; source: "common/coin" }
            CustomText { height: 72; size: 54; color: front.textColor; text: front.rewardText }
        }
    }
    PointerArea { id: pointer; anchors.fill: parent }
}
