import QtQuick
import Kesharo.Localization
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

DailyRewardOverlayPage {
    id: page

    objectName: "DailyOverlay"
    itemsParent: cards
    cardTemplate: DailyCard { width: cards.cellWidth; height: cards.cellHeight }
    collectPoint: middle
    infoButton: info

    OverlayFrame {
        id: frame

        titleKey: "Page/DailyRewward/Title"

        Item {
            id: block

            // How much larger than on a phone the cards may be drawn, within the room's height and the board's width.
            readonly property real grown: Math.max(1, Math.min(
                (Math.max(1480, parent.height) - 214 - 134 - 2 * cards.spacing) / (3 * 360),
                (width - 120 - 2 * cards.spacing) / (3 * 264)))

            // A short screen shrinks the whole; a tall one grows the cards as far as the width lets them, keeps their
            // gaps even and stands the block in the middle of the room.
            anchors.centerIn: parent
            width: parent.width
            height: Math.max(1480, Math.min(parent.height, 214 + 134 + 3 * 360 * grown + 2 * cards.spacing))
            scale: Math.min(1, parent.height / height)

            GoldText { width: parent.width; height: 70; size: Theme.textLarge; key: "Page/DailyReward/Hint"; visible: !page.collecting }
            GoldText { objectName: "Won"; width: parent.width; height: 70; size: Theme.textLarge; text: page.wonText; visible: page.collecting }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 90
                spacing: 14
                LayoutMirroring.enabled: Theme.rtl

                Repeater {
                    model: ["hearts", "diamonds", "clubs", "spades"]

                    ListRow {
                        id: legend

                        required property int index
                        required property string modelData

                        width: 232
                        height: 92
                        tone: Theme.light

                        Picture { anchors { left: parent.left; leftMargin: 14 } y: 10; width: 66; height: 66; source: "common/suit_" + legend.modelData }
                        CustomText { anchors { fill: parent; margins: 12; leftMargin: 80; rightMargin: 60; bottomMargin: 18 } color: Theme.ink; text: page.suitPrizes[legend.index] === undefined ? "" : Language.grouped(page.suitPrizes[legend.index]) }
                        Picture { anchors { right: parent.right; rightMargin: 16 } y: 22; width: 42; height: 42; source: "common/coin" }
                    }
                }
            }
            Panel { id: board; y: 214; width: parent.width; height: parent.height - y; tone: Theme.dark }
            Picture { anchors { fill: board; margins: 40 } source: "common/tile"; fillMode: Picture.Tile }
            GridSizeFixer {
                id: cards

                anchors { centerIn: board; verticalCenterOffset: -4 }
                width: 3 * 264 * block.grown + 2 * spacing
                height: 3 * 360 * block.grown + 2 * spacing
                columns: 3
                spacing: 26
            }
            Item {
                id: middle

                anchors.centerIn: board
                visible: page.collecting

                Particles { autoPlay: true; burst: 24; rate: 24; size: 70; speed: 900; life: 1.2 }
            }
        }
    }
    IconButton {
        id: info

        objectName: "Info"
        x: frame.x + (Theme.rtl ? frame.width - width - Theme.margin : Theme.margin)
        y: frame.ribbon.y + (frame.ribbon.height - height) / 2
        icon: Theme.rtl ? "icons/help_fa" : "icons/help"
    }
}
