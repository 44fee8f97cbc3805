import QtQuick
import Kesharo.Shop
import Kesharo.Ui

// Set the width; it is as tall as its cards.
CoinsTabFreeSectionHandler {
    id: section

    property bool titled: true
    readonly property real cardWidth: (width - 2 * cards.spacing) / 3
    property real cardHeight: 440

    objectName: "FreeCoins"
    implicitHeight: cards.height > 0 ? cards.y + cards.height : 0
    itemsParent: cards
    templates: [invitation, socialLink, wheel, giftCode, referral, dailyReward]

    ShopHeading { id: separator; visible: section.titled && cards.height > 0; key: "Page/Shop/CoinTab/FreeCoin" }
    Grid {
        id: cards

        y: section.titled ? separator.height + Theme.gapSmall : 0
        width: section.width
        columns: 3
        spacing: 24
        LayoutMirroring.enabled: Theme.rtl
    }
    Component {
        id: invitation

        ShopFreeItem_InviteFriends { id: item; objectName: "Invite"; width: section.cardWidth; height: section.cardHeight; FreeCoinFace { offer: item } }
    }
    Component {
        id: socialLink

        ShopFreeItem_FollowInstagram {
            id: item

            objectName: "Follow"
            width: section.cardWidth
            height: section.cardHeight

            FollowInstagramActivationHandler { anchors.fill: parent; FreeCoinFace { offer: item } }
        }
    }
    Component {
        id: giftCode

        ShopFreeItem_GiftCode { id: item; objectName: "GiftCode"; width: section.cardWidth; height: section.cardHeight; FreeCoinFace { offer: item } }
    }
    Component {
        id: referral

        ShopFreeItem_Referral { id: item; objectName: "Referral"; width: section.cardWidth; height: section.cardHeight; FreeCoinFace { offer: item } }
    }
    Component {
        id: wheel

        ShopFreeItem_WOF {
            id: item

            objectName: "Wheel"
            width: section.cardWidth
            height: section.cardHeight
            countdown: face.countdown

            FreeCoinFace { id: face; offer: item; timed: true }
        }
    }
    Component {
        id: dailyReward

        ShopFreeItem_DailyReward {
            id: item

            objectName: "DailyReward"
            width: section.cardWidth
            height: section.cardHeight
            countdown: face.countdown

            FreeCoinFace { id: face; offer: item; timed: true }
        }
    }
}
