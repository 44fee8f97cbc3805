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

            Item {
                width: list.width
                height: 420

                Picture { anchors.centerIn: heap; width: 560; height: 380; fillMode: Picture.Stretch; source: "common/glow"; color: Theme.gold }
                Picture { id: heap; anchors.horizontalCenter: parent.horizontalCenter; width: 340; height: 340; source: "shop/coins_5" }
                GoldText { y: 334; width: parent.width; height: 70; size: Theme.textLarge; key: "Page/FreeCoin/Hint" }
            }
            // Two rows of cards, which take what a tall screen has to spare.
            FreeCoinSection {
                id: section
                width: list.width
                titled: false
                // What is left under the chest, less the gaps above and between the rows and the list's own margins.
                cardHeight: Math.max(440, Math.min(760, (list.height - 420 - list.spacing - 24 - 2 * list.padding) / 2))
            }
        }
    }
}
