import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

SearchFriendsDialog {
    objectName: "Search"
    disableBack: false
    minUsernameLenght: 1
    inputField: input
    confirmButton: confirm
    friendItem: result

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Page/PlayWithFriends/FriendsListTab/AddFriend"
        closable: true

        BodyText { key: "Dialog/SearchFriends/Message" }
        InputBox { id: input; objectName: "Input"; width: parent.width; icon: "icons/profile"; placeholderKey: "Dialog/SearchFriends/Placeholder" }
        ButtonRow {
            GameButton { id: confirm; objectName: "Confirm"; key: "Dialog/SearchFriends/Search"; icon: "icons/search" }
        }
        Well {
            width: parent.width
            height: 212

            Picture { anchors { fill: parent; margins: 56 } visible: !result.visible; source: "icons/search"; color: Theme.sandLine }
            PwfFriendItemInSearch {
                id: result
                objectName: "Result"
                anchors { fill: parent; margins: 16 }
                visible: false
                avatarView: face.avatar
                trophyText: face.trophyText
                addButton: add

                FriendFace {
                    id: face
                    compact: true
                    tail: [
                        IconButton { id: add; objectName: "Add"; visible: !result.alreadyAdded; icon: "icons/add_friend"; tone: Theme.golden },
                        Column {
                            objectName: "AlreadyFriend"
                            visible: result.alreadyAdded

                            StarBadge { x: 25; width: 90; tone: Theme.teal; icon: "icons/check" }
                            CustomText { width: 140; height: 44; key: "Scene/Game/FriendExists"; size: Theme.textTiny }
                        }
                    ]
                }
            }
        }
    }
}
