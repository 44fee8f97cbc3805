import QtQuick
import Kesharo.Social
import Kesharo.Ui

PwfPage {
    component Tab: PwfTabButton {
        property alias icon: look.icon

        TabLook { id: look }
    }

    objectName: "FriendsPage"
    joinRoomTab: join

    Item {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 984

        TabRow {
            id: tabs
            y: 40

            Tab { objectName: "ListTab"; number: 0; key: "Page/PlayWithFriends/FriendsListTab/Title"; icon: "icons/friends" }
            Tab { objectName: "CreateTab"; number: 1; key: "Page/PlayWithFriends/CreateRoomTab/Title"; icon: "icons/plus" }
            Tab {
                id: joinButton
                objectName: "JoinTab"
                number: 2
                key: "Page/PlayWithFriends/JoinRoomTab/Title"
                icon: "icons/mail"

                // On the tab's outer corner, away from its neighbour, in either direction.
                InvitationBadge { x: Theme.rtl ? -10 : joinButton.width - 44; y: -14 }
            }
        }
        // The footer's raised tab reaches into the page.
        Item {
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
            anchors { topMargin: Theme.gap; bottomMargin: 80 }

            FriendsListTabView { anchors.fill: parent }
            CreateRoomTabView { anchors.fill: parent }
            JoinRoomTabView { id: join; anchors.fill: parent }
        }
    }
}
