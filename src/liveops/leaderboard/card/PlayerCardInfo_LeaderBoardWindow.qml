import QtQuick
import Kesharo.Table
import Kesharo.Ui
import Kesharo.LiveOps

PlayerCardInfoDialog_LeaderBoard {
    id: dialog
    objectName: "PlayerCard"
    disableBack: false
    avatarView: card.avatar
    addFriendButton: card.addFriend
    leagueInfoPodium: card.league
    trophyInfoPodium: card.trophies
    levelInfoPodium: card.level
    additionalInfo: games
    allGamesText: played.figure
    winGamesText: won.figure
    loseGamesText: lost.figure

    component Tally: Item {
        property alias key: caption.key
        readonly property alias figure: figure

        width: 250
        height: 150

        CustomText { id: figure; objectName: "Figure"; x: 12; y: 14; width: 226; height: 76; size: Theme.textTitle; color: Theme.ink }
        CustomText { id: caption; y: 88; width: parent.width; height: 48; size: 32; color: Theme.inkSoft }
    }

    DialogBlackShade {}
    PlayerCardFrame {
        id: card

        // Low enough that the board's own ribbon and cross stay clear above the card's, and centred where there is room.
        readonly property real boardHeadClearance: 380

        anchors.centerIn: undefined
        x: (parent.width - width) / 2
        y: Math.max((parent.height - height) / 2, boardHeadClearance)
        isMyFriend: dialog.isMyFriend
        extra: Well {
            id: games
            anchors.horizontalCenter: parent.horizontalCenter
            width: 780
            height: 150

            Row {
                anchors.centerIn: parent

                Tally { id: played; objectName: "Played"; key: "Dialog/PlayerCard/Played" }
                Tally { id: won; objectName: "Won"; key: "Dialog/PlayerCard/Won"; figure.color: Theme.turquoiseDeep }
                Tally { id: lost; objectName: "Lost"; key: "Dialog/PlayerCard/Lost"; figure.color: Theme.ruby }
            }
        }
    }
}
