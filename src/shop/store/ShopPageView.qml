import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

// A stall of the bazaar: the tabs hang from its awning.
ShopPage {
    id: page
    objectName: "ShopPage"

    Item {
        anchors { top: tabs.bottom; topMargin: 22; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 1016

        CoinsTabView { anchors.fill: parent }

        CardsTab {
            objectName: "CardsTab"
            anchors.fill: parent
            itemsParent: packs
            underlayButton: underlay

            ScrollList {
                id: packList
                anchors.fill: parent

                CustomButton {
                    id: underlay
                    objectName: "Underlay"

                    // What the footer's raised tab and its shadow cover at the foot of the list.
                    readonly property real footerRoom: Theme.gapLarge + Theme.gapSmall

                    width: parent.width
                    height: Math.max(packs.y + packs.height + footerRoom, packList.height - 2 * packList.padding)
                    pressedScale: 1
                    includeSound: false

                    Column {
                        id: packs

                        // On a tall screen the packs share out the height that they leave above the raised tab, in
                        // place of a bare band under the last one.
                        readonly property var shownTiles: Array.from(children).filter(tile => tile.visible)
                        readonly property real tilesHeight: shownTiles.reduce((sum, tile) => sum + tile.height, 0)
                        readonly property real share: (packList.height - 2 * packList.padding - underlay.footerRoom - tilesHeight) / (shownTiles.length + 1)

                        anchors.horizontalCenter: parent.horizontalCenter
                        y: share > Theme.gap ? share : Theme.gapSmall
                        spacing: Math.max(Theme.gap, share)
                    }
                }
            }
        }

        AvatarsTab {
            objectName: "AvatarsTab"
            anchors.fill: parent
            itemsParent: avatars

            ScrollList {
                anchors.fill: parent

                Grid {
                    id: avatars
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 984
                    columns: 3
                    spacing: 24
                    // Room for the footer's raised tab and its shadow under the last row.
                    bottomPadding: Theme.gapLarge + Theme.gapSmall
                    LayoutMirroring.enabled: Theme.rtl
                }
            }
        }
    }

    Item {
        width: page.width
        height: awning.height
        clip: true

        Picture { id: awning; anchors.horizontalCenter: parent.horizontalCenter; width: 1440; height: 120; source: "store/awning" }
    }

    TabRow {
        id: tabs
        y: 128

        ShopTabButton { objectName: "CoinsTabButton"; number: 0; key: "Page/Shop/CoinTab/Title"; TabLook { icon: "common/coin" } }
        ShopTabButton { objectName: "CardsTabButton"; number: 1; key: "Page/Shop/CardTab/Title"; TabLook { icon: "cards/cardpack_0/icon" } }
        ShopTabButton { objectName: "AvatarsTabButton"; number: 2; key: "Page/Shop/AvatarTab/Title"; TabLook { icon: "avatars/avatar_3" } }
    }
}
