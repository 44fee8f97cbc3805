import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

LeagueLeaderBoardOverlayPage {
    objectName: "LeagueBoard"
    list: standings
    pageInfoHandler: head
    infoButton: info
    scrollRectMatch: listPlace
    playerRankTitleViewRectMatch: rankTitlePlace

    OverlayFrame {
        id: frame

        LeaderboardLeagueTab {
            anchors.fill: parent
            titleText: frame.ribbon.label

            LeaderboardPageInfoHandler {
                id: head
                objectName: "LeagueHead"
                width: parent.width
                height: 280
                leagueText: leagueName
                leagueRangeText: range.label
                leagueImage: badge
                nextLeagueText: nextName
                nextLeagueImage: nextBadge

                Panel { anchors.fill: parent; tone: Theme.dark }
                Mirrored {
                    anchors { fill: parent; bottomMargin: 8 }

                    Picture { anchors.centerIn: badge; width: 330; height: 250; fillMode: Picture.Stretch; source: "common/glow"; opacity: 0.45 }
                    Picture { anchors.centerIn: badge; width: 270; height: 270; source: "boards/laurel" }
                    CustomImage { id: badge; anchors { left: parent.left; leftMargin: 56; verticalCenter: parent.verticalCenter } width: 180; height: 180 }
                    Column {
                        anchors { left: badge.right; leftMargin: 36; verticalCenter: parent.verticalCenter }
                        width: 300

                        CustomText { width: parent.width; height: 44; size: Theme.textTiny; color: Theme.mist; key: "Page/Leaderboard/YourLeague" }
                        GoldText { id: leagueName; objectName: "Name"; width: parent.width; height: 88 }
                        Pill { id: range; objectName: "Range"; width: parent.width; height: 64; icon: "common/trophy" }
                    }
                    Well {
                        objectName: "NextLeague"
                        anchors { right: info.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        width: 224
                        height: 196
                        dark: true
                        visible: head.hasNextLeague

                        CustomText { x: 10; y: 8; width: 204; height: 42; size: Theme.textTiny; color: Theme.mist; key: "Page/Leaderboard/NextLeague" }
                        CustomImage { id: nextBadge; x: 62; y: 46; width: 100; height: 100 }
                        CustomText { id: nextName; x: 10; y: 142; width: 204; height: 46; size: Theme.textSmall }
                    }
                    IconButton {
                        id: info
                        objectName: "LeagueInfo"
                        // Inside the frame, beside the next league, so that it covers neither.
                        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                        width: Theme.touch
                        tone: Theme.teal
                        icon: "icons/info"
                    }
                }
            }

            Item {
                id: board
                anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom; topMargin: Theme.gap - 6 }

                Item { id: wholeBoard; anchors.fill: parent }
                Item { id: titleRoom; width: board.width; height: 112 }
                Item { id: noTitleRoom; width: board.width }
                Item { id: underTitle; anchors { fill: parent; topMargin: titleRoom.height } }
                RectMatch { id: listPlace; rectMain: standings; rectSampleA: underTitle; rectSampleB: wholeBoard }
                RectMatch { id: rankTitlePlace; rectMain: rankTitle; rectSampleA: titleRoom; rectSampleB: noTitleRoom }

                Item {
                    id: rankTitle
                    objectName: "RankTitle"
                    visible: height > 0

                    Divider { anchors { left: parent.left; verticalCenter: caption.verticalCenter } width: 230; color: Theme.gold }
                    Divider { anchors { right: parent.right; verticalCenter: caption.verticalCenter } width: 230; color: Theme.gold }
                    Ribbon { id: caption; x: (parent.width - width) / 2; width: 480; height: 96; tone: Theme.emerald; key: "Page/Leaderboard/YourRank" }
                }
                LeaderboardListView { id: standings }
            }
        }
    }
}
