import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

FreeCoinOverlayPage {
    objectName: "FreeCoinOverlay"
    offers: section

    OverlayFrame {
        titleKey: "Page/Shop/CoinTab/FreeCoin"

        ScrollList {
            id: list

            anchors.fill: parent

            // The chest takes what the cards leave of a tall screen.
            Item {
                id: top

                readonly property real heapSize: Math.min(height - 80, list.width * 0.6)

                width: list.width
                height: Math.max(420, list.height - 2 * section.cardHeight - list.spacing - 24 - 2 * list.padding)

                Picture { anchors.centerIn: heap; width: heap.width * 560 / 340; height: heap.height * 380 / 340; fillMode: Picture.Stretch; source: "common/glow"; color: Theme.gold }
                Picture { id: heap; anchors.horizontalCenter: parent.horizontalCenter; y: (top.height - 80 - top.heapSize) / 2; width: top.heapSize; height: top.heapSize; source: "shop/coins_5" }
                GoldText { y: heap.y + heap.height - 6; width: parent.width; height: 70; size: Theme.textLarge; key: "Page/FreeCoin/Hint" }
            }
            // Two rows of cards, which take what a tall screen has to spare, up to where their pictures span them.
            FreeCoinSection {
                id: section
                width: list.width
                titled: false
                // What is left under the chest, less the gaps above and between the rows and the list's own margins.
                cardHeight: Math.max(440, Math.min(1.9 * cardWidth, (list.height - 420 - list.spacing - 24 - 2 * list.padding) / 2))
            }
        }
    }
}
