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

        // It stays in sight while friends are marked for removal, greyed and narrowed to its icon.
        AddFriendButtonInPwf {
            id: add
            objectName: "AddFriend"
            width: tab.modifying ? 150 : 744
            height: Theme.buttonHeight
            key: "Page/PlayWithFriends/FriendsListTab/AddFriend"
            colorBaseObjectToActive: recolour

            ButtonFace { id: face; icon: tab.modifying ? "" : "icons/add_friend"; label.visible: !tab.modifying }
            CustomImage {
                id: glyph
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -face.depth / 2
                width: face.iconSize
                height: width
                visible: tab.modifying
                source: "icons/add_friend"
            }
            ColorBaseObjectToActive {
                id: recolour
                textsToChangeColor: [face.label]
                imagesToChangeColor: [glyph]
                activeColor: Theme.teal.text
                deactiveColor: Theme.muted.outline
            }
        }
        GameButton {
            id: confirm
            objectName: "Remove"
            visible: tab.modifying
            width: 340
            key: "Page/PlayWithFriends/FriendsListTab/Remove"
            icon: "icons/trash"
            tone: Theme.red
        }
        GameButton { id: cancel; objectName: "Cancel"; visible: tab.modifying; width: 300; key: "TouchBlock/Cancel"; tone: Theme.blue }
        GameButton { id: modify; objectName: "Modify"; width: 150; icon: "icons/edit"; tone: tab.modifying ? Theme.golden : Theme.blue }
    }
}
