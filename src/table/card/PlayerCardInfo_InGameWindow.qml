import QtQuick
import Kesharo.Table
import Kesharo.Ui

PlayerCardInfoDialog_InGame {
    id: dialog
    objectName: "PlayerCard"
    disableBack: false
    avatarView: card.avatar
    addFriendButton: card.addFriend
    leagueInfoPodium: card.league
    trophyInfoPodium: card.trophies
    levelInfoPodium: card.level

    DialogBlackShade {}
    PlayerCardFrame { id: card; isMyFriend: dialog.isMyFriend }
}
