import QtQuick
import Kesharo.Localization
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

LiveOpsUserItem {
    id: row

    objectName: mine ? "MyRaceRow" : "RaceRow"
    width: parent ? parent.width : 0
    height: 168
    car: lane
    avatarView: avatar
    rank: place
    tapArea: taps

    ListRow {
        anchors.fill: parent
        tone: row.mine ? Theme.emerald : Theme.blue
        highlighted: row.mine

        PlayerAvatar {
            id: avatar

            anchors { left: parent.left; leftMargin: 44; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
            width: 112
            showName: false
            usernameText: name
        }
        LiveOpsRank {
            id: place

            anchors { left: parent.left; leftMargin: 2; top: parent.top; topMargin: 4 }
            width: 72
            height: 72
            medal: badge
            rankText: number
            badges: ["races/medal_1", "races/medal_2", "races/medal_3", "races/medal_4"]
            podiumTextColor: Theme.ink

            CustomImage { id: badge; anchors.fill: parent }
            CustomText { id: number; objectName: "Rank"; anchors { fill: parent; margins: 14 } size: 34; centerVerticallyByGlyphs: true }
        }
        CustomText {
            id: name

            objectName: "Name"
            anchors { left: lane.left; leftMargin: 8; right: lane.right; top: parent.top; topMargin: 12 }
            height: 52
            size: 36
            align: CustomText.Leading
            overflowMode: CustomText.Ellipsis
            color: row.mine ? Theme.goldLight : Theme.ivory
        }
        RaceLane {
            id: lane

            anchors { left: avatar.right; leftMargin: 28; right: finish.left; rightMargin: 6; bottom: parent.bottom; bottomMargin: 22 }
        }
        Item {
            id: finish

            anchors { right: parent.right; rightMargin: 12; top: parent.top; bottom: parent.bottom }
            width: 124

            Picture { anchors.centerIn: parent; width: 104; height: 104; visible: !reward.visible; mirrored: Theme.rtl; source: "races/flag" }
            Item {
                id: reward

                objectName: "Reward"
                anchors.fill: parent
                visible: row.shownReward > 0

                Picture { x: 4; width: 116; height: 116; source: "shop/coins_3" }
                GoldText { y: 100; width: parent.width; height: 52; size: 38; text: Language.grouped(row.shownReward) }
            }
        }
    }
    PointerArea { id: taps; anchors.fill: parent }
}
