import QtQuick
import Kesharo.Social
import Kesharo.Ui

PwfJoinRoomTab {
    objectName: "JoinRoom"
    invitationsList: invitations
    codeView: code
    startButton: start

    Panel {
        id: door
        width: parent.width
        height: 400
        tone: Theme.emerald

        GoldText { x: 80; y: 44; width: parent.width - 160; height: 84; size: 48; key: "Page/PlayWithFriends/JoinRoomTab/EnterCode" }
        InviteCodeBoxes { id: code; anchors.horizontalCenter: parent.horizontalCenter; y: 140 }
    }
    PwfInvitationsListView {
        id: invitations
        anchors { left: parent.left; right: parent.right; top: door.bottom; bottom: start.top; topMargin: 26; bottomMargin: start.price !== 0 ? 86 : 30 }
        scroller: board.scroller

        ListBoard {
            id: board
            anchors.fill: parent
            titleKey: "Page/PlayWithFriends/JoinRoomTab/InivitationTitle"
            showsEmptyNote: invitations.empty
            emptyPicture: "social/invitation"
            emptyKey: "Page/PlayWithFriends/JoinRoomTab/Empty"
        }
    }
    StartRoomButton { id: start; key: "Page/PlayWithFriends/JoinRoomTab/Start" }
}
