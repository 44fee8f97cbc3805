import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui
import Kesharo.Menu

MainMenuFooter {
    objectName: "Footer"
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 190
    // How far the chosen tab's arch rises above the footer.
    readonly property int archRise: -home.archY
    footerButtons: [shop, home, friends]
    homeLine: line

    MouseArea { anchors.fill: parent }
    Plate { anchors { fill: parent; margins: -4; topMargin: 0 } color: "#101B56"; bottomColor: "#050A28"; shadow: 22 }
    BarTrim { objectName: "Rail"; anchors.verticalCenter: parent.top }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        FooterTab {
            id: shop
            objectName: "ShopTab"
            pageType: Pages.Shop
            icon: "icons/shop"

            PromotionBadge {
                x: 224
                y: 8
                exclamationMark: offer
                NoticeDot { id: offer; objectName: "Badge"; visible: false; text: "%" }
            }
        }
        FooterTab { id: home; objectName: "HomeTab"; pageType: Pages.Home; icon: "icons/spades" }
        FooterTab {
            id: friends
            objectName: "FriendsTab"
            pageType: Pages.PlayWithFriends
            icon: "icons/friends"

            InvitationBadge { x: 224; y: 8 }
        }
    }
    // The line under the chosen page's tab; the footer slides it there.
    Plate {
        id: line
        objectName: "HomeLine"
        width: 150
        height: 12
        radius: 6
        color: Theme.goldLight
        bottomColor: Theme.goldDeep
    }
}
