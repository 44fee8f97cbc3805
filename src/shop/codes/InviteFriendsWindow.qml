import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

InviteFriendsDialog {
    id: dialog
    objectName: "InviteDialog"
    disableBack: false
    bodyText: message
    shareButton: share

    component Friend: Plate {
        property alias source: portrait.source

        height: width
        radius: width / 2
        color: Theme.gold

        Picture { id: portrait; anchors { fill: parent; margins: 6 } }
    }

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/InviteFriends/Title"
        closable: true

        CodeEmblem {
            Friend { x: 36; y: 150; width: 160; source: "avatars/avatar_5" }
            Friend { x: 324; y: 150; width: 160; source: "avatars/avatar_10" }
            Friend { x: 160; y: 70; width: 200; source: "avatars/avatar_2" }
            Picture { x: 160; y: 186; width: 200; height: 200; source: "shop/coins_1" }
        }
        BodyText { id: message; objectName: "Message" }
        Well {
            width: parent.width
            height: 170

            CustomText { y: 14; width: parent.width; height: 56; key: "Dialog/InviteFriends/YourCode"; size: Theme.textSmall; color: Theme.inkSoft }
            CustomText {
                objectName: "OwnCode"
                anchors { fill: parent; margins: 20; topMargin: 66 }
                text: dialog.userId
                size: Theme.textTitle
                color: Theme.ruby
            }
        }
        ButtonRow {
            GameButton { id: share; objectName: "Share"; width: 560; icon: "icons/share"; key: "Dialog/InviteFriends/Share" }
        }
    }
}
