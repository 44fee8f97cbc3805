import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

LeaderboardViewModel {
    id: row

    // The copy of the player's own row beneath the list, which looks the same at every rank.
    property bool pinned
    readonly property var medalTones: [
        Theme.blue,
        { top: "#FFE9A3", bottom: "#EDB23C", lip: "#94590F", rim: "#FFF8DC" },
        { top: "#F4F7FF", bottom: "#B4C0DC", lip: "#5D6890", rim: "#FFFFFF" },
        { top: "#F7CBA2", bottom: "#D08A50", lip: "#74401C", rim: "#FFE6CE" }
    ]
    readonly property bool onMetal: medal > 0 && !pinned

    objectName: "Row"
    width: 984
    height: 144
    avatarView: player
    rankText: rank
    trophyText: trophies.label
    leagueImage: league
    tapArea: tap
    showProfilePlace: profilePlace

    CustomButton {
        id: tap
        anchors.fill: parent
        pressedScale: 0.985

        ListRow {
            anchors.fill: parent
            tone: row.onMetal ? row.medalTones[row.medal] : row.isLocalPlayer ? Theme.emerald : Theme.blue
            highlighted: row.isLocalPlayer
            borderColor: highlighted ? (row.onMetal ? Theme.turquoise : Theme.goldLight) : tone.rim
            borderBottomColor: highlighted ? (row.onMetal ? Theme.turquoiseDeep : Theme.gold) : tone.bottom

            Picture {
                id: badge
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
                width: 128
                height: 128
                source: row.medal > 0 ? "boards/medal_" + row.medal : "boards/rank"
            }
            CustomText {
                id: rank
                objectName: "Rank"
                anchors.centerIn: badge
                width: 84
                height: 64
                size: row.medal > 0 ? Theme.textLarge : 40
                color: ["#FFF8E7", "#5A3406", "#2C3558", "#4E2408"][row.medal]
            }
            AvatarView {
                id: player
                anchors { left: badge.right; leftMargin: 22; verticalCenter: badge.verticalCenter }
                width: 102
                height: 102
                avatarImage: portrait
                avatarFrameHandler: frame
                usernameText: name
                levelText: level.label

                CustomImage { id: portrait; anchors.fill: parent; source: "avatars/default" }
                AvatarFrameHandler { id: frame; anchors { fill: parent; margins: -player.width * 0.125 } }
                StarBadge { id: level; anchors { right: parent.right; bottom: parent.bottom; rightMargin: -22; bottomMargin: -12 } width: 56; tone: Theme.teal }
            }
            CustomText {
                id: name
                objectName: "Name"
                anchors { left: player.right; leftMargin: 40; right: league.left; rightMargin: 12; verticalCenter: badge.verticalCenter }
                height: 80
                align: CustomText.Leading
                overflowMode: CustomText.Ellipsis
                color: row.onMetal ? Theme.ink : row.isLocalPlayer ? Theme.goldLight : Theme.ivory
                useLeaderboardMaterialEffect: !row.onMetal
            }
            CustomImage {
                id: league
                anchors { right: trophies.left; rightMargin: 16; verticalCenter: badge.verticalCenter }
                width: 92
                height: 92
            }
            Pill {
                id: trophies
                objectName: "Trophies"
                anchors { right: parent.right; rightMargin: 24; verticalCenter: badge.verticalCenter }
                width: 220
                height: 76
                icon: "common/trophy"
            }
            Item { id: profilePlace; anchors { right: parent.right; rightMargin: 190; verticalCenter: badge.verticalCenter } }
        }
    }
}
