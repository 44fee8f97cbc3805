import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

ProfileTab {
    id: tab

    component Podium: Column {
        property alias key: caption.key
        property alias icon: cell.icon
        readonly property alias cell: cell

        ShowcaseCell { id: cell; width: 270; height: 270 }
        CustomText { id: caption; width: cell.width; height: 56; size: Theme.textSmall; color: Theme.mist }
    }
    component Tally: ListRow {
        property alias key: caption.key
        readonly property alias value: value

        width: 312
        height: 176 + sections.tallyGrowth

        GoldText { id: value; objectName: "Value"; x: 20; y: 12 + sections.tallyGrowth / 2; width: parent.width - 40; height: 92; size: 72 }
        CustomText { id: caption; x: 20; y: 102 + sections.tallyGrowth / 2; width: parent.width - 40; height: 52; size: 36 }
    }
    component ShopLink: OpenPageButton {
        property alias icon: face.icon

        width: 480
        height: Theme.touch
        type: Pages.Shop

        ButtonFace { id: face; label.size: Theme.textBody }
    }

    objectName: "Statistics"
    avatarView: avatar
    leagueInfoPodium: league.cell
    trophyInfoPodium: trophies.cell
    levelInfoPodium: level.cell
    coinsAmount: coins.label
    chipAmount: chips.label
    totalGames: games.value
    wins: won.value
    loses: lost.value

    Column {
        id: sections

        // The sections at their own heights: the card, the podiums, the tallies and the shop's links.
        readonly property real own: 560 + 326 + 176 + Theme.touch
        // A tall screen's height above that goes mostly to the card and the tallies, the rest to even gaps.
        readonly property real spare: Math.max(0, tab.height - own - 4 * 40)
        readonly property real cardGrowth: Math.min(320, spare * 0.6)
        readonly property real tallyGrowth: Math.min(64, spare * 0.12)

        width: parent.width
        spacing: Math.min(110, 40 + (spare - cardGrowth - tallyGrowth) / 4)

        Panel {
            width: parent.width
            height: 560 + sections.cardGrowth
            tone: Theme.emerald

            Item {
                width: parent.width
                height: 560
                y: sections.cardGrowth / 2

                Picture { anchors.centerIn: avatar; width: 400; height: 400; source: "common/medallion"; opacity: 0.35 }
                Picture { x: 80; y: 110; width: 150; height: 210; rotation: -16; source: "cards/cardpack_0/spades_ace" }
                Picture { x: 140; y: 104; width: 150; height: 210; rotation: -2; source: "cards/cardpack_0/hearts_king" }
                Picture { x: parent.width - 230; y: 110; width: 150; height: 210; rotation: 16; source: "cards/cardpack_0/diamonds_ace" }
                Picture { x: parent.width - 290; y: 104; width: 150; height: 210; rotation: 2; source: "cards/cardpack_0/clubs_queen" }
                PlayerAvatar { id: avatar; objectName: "Avatar"; anchors.horizontalCenter: parent.horizontalCenter; y: 80; width: 250; nameWidth: 560 }
                ButtonRow {
                    y: 440
                    spacing: 40

                    Pill { id: coins; objectName: "Coins"; width: 380; height: 72; icon: "common/coin" }
                    Pill { id: chips; objectName: "Chips"; width: 380; height: 72; icon: "common/chip" }
                }
            }
        }
        ButtonRow {
            spacing: 60

            // In the order of every player card: league, trophies, level.
            Podium { id: league; objectName: "League"; key: "Page/Profile/League"; icon: "leagues/league_0" }
            Podium { id: trophies; objectName: "Trophies"; key: "Dialog/PlayerCard/Trophies"; icon: "common/trophy" }
            Podium { id: level; objectName: "Level"; key: "Dialog/PlayerCard/Level"; icon: "common/xp" }
        }
        ButtonRow {
            spacing: 24

            Tally { id: games; objectName: "Games"; key: "Page/Profile/StatisticsTab/Games" }
            Tally { id: won; objectName: "Wins"; key: "Page/Profile/StatisticsTab/Wins"; tone: Theme.emerald }
            Tally { id: lost; objectName: "Losses"; key: "Page/Profile/StatisticsTab/Losses"; tone: Theme.red }
        }
        ButtonRow {
            spacing: 24

            ShopLink { objectName: "ChangeAvatar"; tabNumber: 2; key: "Page/Profile/StatisticsTab/ChangeAvatar"; icon: "icons/profile" }
            ShopLink { objectName: "ChangeCards"; tabNumber: 1; key: "Page/Profile/StatisticsTab/ChangeCards"; icon: "icons/cards" }
        }
    }
}
