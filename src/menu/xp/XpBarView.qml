import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

XPBar {
    id: bar
    objectName: "XpBar"
    width: 1000
    height: 108
    xpProgressText: track.label
    trophyCounter: trophies
    trophyButton: league
    nextLevelGift: gift

    // Like every bar, it fills in the reading direction, from the level's star.
    Mirrored {
        anchors.fill: parent

        ProgressBar {
            id: track
            objectName: "Progress"
            anchors { left: parent.left; leftMargin: 70; right: trophies.left; rightMargin: 44; verticalCenter: parent.verticalCenter }
            height: 56
            value: bar.fill
        }
        StarBadge { id: star; objectName: "Level"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } width: 108; visible: bar.level > 0; text: bar.level }
        OpenOverlayPageButton {
            objectName: "LevelPrize"
            anchors { right: track.right; rightMargin: -24; verticalCenter: parent.verticalCenter }
            width: 124
            height: 124
            visible: bar.hasPrize
            type: Overlays.XP

            Picture { anchors { fill: parent; margins: -24 } source: "common/glow"; color: Theme.gold }
            Picture { anchors.fill: parent; source: "shop/gift" }
            NoticeDot { x: 84; width: 44 }
        }
        // The prizes open along the bar, over its track between the level's star and the box, and keep clear of the
        // buttons under it.
        PrizeGiftBox {
            id: gift
            objectName: "NextLevelGift"
            anchors { right: track.right; rightMargin: -24; verticalCenter: parent.verticalCenter }
            width: 124
            opensBeside: true
            besideRoom: track.width - (star.width - track.anchors.leftMargin) - (width + anchors.rightMargin)
            prizeItemTemplate: PrizeItemView {
                // A prize without an amount, an avatar, is its picture alone and takes no room for a label.
                width: caption.visible ? 220 : 64
                height: 64
                contents: row
                iconImage: icon
                prizeText: caption.label
                textSection: caption

                Item {
                    id: row

                    anchors.fill: parent

                    Pill {
                        id: caption

                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 160
                        height: 52
                        tailRoom: 0
                        borderColor: Theme.goldLight
                        borderBottomColor: Theme.goldDeep
                        label.size: Theme.textSmall
                    }
                    CustomImage { id: icon; anchors { left: parent.left; verticalCenter: parent.verticalCenter } width: 64; height: 64 }
                }
            }
        }
        CurrencyCounter {
            id: trophies
            objectName: "Trophies"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 250
            icon: "common/trophy"
            pill.mirrored: false

            OpenOverlayPageButton { id: league; objectName: "TrophyButton"; anchors.fill: parent; type: Overlays.League }
        }
    }
}
