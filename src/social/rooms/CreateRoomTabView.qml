import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

PwfCreateRoomTab {
    objectName: "CreateRoom"
    friendsList: list
    roomCondition: rounds
    startButton: start

    FriendsBoard {
        id: list
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: rounds.top; bottomMargin: 26 }
        titleKey: "Page/PlayWithFriends/CreateRoomTab/Heading"
        emptyKey: "Page/PlayWithFriends/CreateRoomTab/Empty"
    }
    RoomConditionView {
        id: rounds
        anchors { left: parent.left; right: parent.right; bottom: start.top; bottomMargin: start.price !== 0 ? 86 : 30 }
        height: 190
        nextConditionButton: more
        previousConditionButton: fewer
        conditionText: count.label

        Panel { anchors.fill: parent; tone: Theme.emerald; ornate: false; radius: 44 }
        Mirrored {
            anchors { fill: parent; leftMargin: 34; rightMargin: 34 }

            Picture { id: cards; anchors { left: parent.left; verticalCenter: parent.verticalCenter } width: 130; height: 130; source: "cards/cardpack_0/icon" }
            CustomText {
                anchors { left: cards.right; right: chooser.left; margins: 22 }
                height: parent.height
                key: "Page/PlayWithFriends/CreateRoomTab/Rounds"
                wrap: true
                size: 46
                align: CustomText.Leading
                outlineColor: Theme.emerald.outline
            }
            Row {
                id: chooser
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 20

                IconButton { id: fewer; objectName: "FewerRounds"; y: 16; icon: "icons/minus" }
                StarBadge { id: count; objectName: "Rounds"; width: 150 }
                IconButton { id: more; objectName: "MoreRounds"; y: 16; icon: "icons/plus" }
            }
        }
    }
    StartRoomButton { id: start; key: "Page/PlayWithFriends/CreateRoomTab/Start" }
}
