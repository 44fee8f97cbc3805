import QtQuick
import Kesharo.Shop
import Kesharo.Ui

CoinsTab {
    objectName: "CoinsTab"
    purchasableHandler: packages
    freeSectionHandler: freeCoins

    ScrollList {
        objectName: "CoinsList"
        anchors.fill: parent
        spacing: Theme.gap

        CoinsTabPurchasableHandler {
            id: packages
            // While the packs load, or when they could not be had, the room of the usual two rows of packs, so that
            // nothing below them moves when they come.
            readonly property real usualHeight: grid.y + 2 * packHeight + grid.rowSpacing
            // As tall as a coin pack's tile.
            readonly property int packHeight: 470

            width: parent.width
            height: itemsCreated ? grid.y + grid.height : usualHeight
            itemsParent: grid

            ShopHeading { id: heading; visible: packages.itemsCreated; key: "Page/Shop/CoinTab/Packages" }
            Grid {
                id: grid
                anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom; topMargin: Theme.gapSmall }
                width: 984
                columns: 3
                columnSpacing: 24
                rowSpacing: 30
                LayoutMirroring.enabled: Theme.rtl
            }
            Spinner { anchors.centerIn: parent; visible: !packages.itemsCreated && packages.fetchingPackages }
            EmptyNote {
                objectName: "NoPackages"
                anchors.centerIn: parent
                visible: !packages.itemsCreated && !packages.fetchingPackages
                icon: "icons/wifi_off"
                key: "Page/Shop/CoinTab/NoPackages"
            }
        }

        FreeCoinSection { id: freeCoins; anchors.horizontalCenter: parent.horizontalCenter; width: 984 }

        ShopHeading { key: "Dialog/GiftCode/Question" }
        GiftCodeRedeemer {
            objectName: "ShopGiftCode"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 984
            // Room below the field for the footer's raised tab and its shadow when the list is scrolled to its end.
            height: code.height + Theme.gapLarge + Theme.gapSmall
            giftCodeInputField: code
            redeemButton: redeem

            Row {
                spacing: 24
                LayoutMirroring.enabled: Theme.rtl

                InputBox { id: code; objectName: "Code"; width: 660; icon: "icons/gift"; placeholderKey: "Dialog/GiftCode/Title" }
                GameButton { id: redeem; objectName: "Redeem"; width: 300; height: code.height; key: "Claim" }
            }
        }
    }
}
