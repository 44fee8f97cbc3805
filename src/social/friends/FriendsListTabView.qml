import QtQuick
import Kesharo.Social
import Kesharo.Ui

PwfFriendsListTab {
    id: tab
    objectName: "FriendsList"
    friendsList: list
    addFriendButton: add
    modifyButton: modify
    confirmButton: confirm
    cancelButton: cancel

    FriendsBoard {
        id: list
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; bottomMargin: Theme.gap }
        titleKey: tab.modifying ? "Page/PlayWithFriends/FriendsListTab/ChooseToRemove" : "Page/PlayWithFriends/FriendsListTab/Heading"
        emptyKey: "Page/PlayWithFriends/FriendsListTab/Empty"
    }
    ButtonRow {
        id: buttons
        anchors.bottom: parent.bottom
        spacing: 24

        GameButton {
            id: add
            objectName: "AddFriend"
            visible: !tab.modifying
            width: 744
            key: "Page/PlayWithFriends/FriendsListTab/AddFriend"
            icon: "icons/add_friend"
        }
        GameButton {
            id: confirm
            objectName: "Remove"
            visible: tab.modifying
            width: 400
            key: "Page/PlayWithFriends/FriendsListTab/Remove"
            icon: "icons/trash"
            tone: Theme.red
        }
        GameButton { id: cancel; objectName: "Cancel"; visible: tab.modifying; width: 320; key: "TouchBlock/Cancel"; tone: Theme.blue }
        GameButton { id: modify; objectName: "Modify"; width: 150; icon: "icons/edit"; tone: tab.modifying ? Theme.golden : Theme.blue }
    }
}
