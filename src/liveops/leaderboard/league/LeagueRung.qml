import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

LeagueTierView {
    id: rung
    objectName: current ? "CurrentRung" : "Rung"
    width: 984
    height: 138
    leagueNameText: name
    thresholdTrophyText: threshold.label
    backgroundImage: highlight

    ListRow { anchors.fill: parent }
    ListRow { id: highlight; anchors.fill: parent; tone: Theme.emerald; highlighted: true }
    Mirrored {
        anchors { fill: parent; bottomMargin: 6 }

        Picture { anchors.centerIn: badge; width: 200; height: 200; source: "common/glow"; visible: rung.current }
        Picture {
            id: badge
            anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
            width: 124
            height: 124
            scale: rung.current ? 1.15 : 1
            source: rung.badge
        }
        CustomText {
            id: name
            anchors { left: badge.right; leftMargin: 34; verticalCenter: parent.verticalCenter }
            width: 270
            height: 84
            size: Theme.textLarge
            align: CustomText.Leading
            color: rung.current ? Theme.goldLight : Theme.ivory
            useLeaderboardMaterialEffect: true
        }
        Plate {
            anchors { right: threshold.left; rightMargin: 22; verticalCenter: parent.verticalCenter }
            width: 240
            height: 60
            visible: rung.current
            shape: Plate.Cartouche
            radius: 34
            color: Theme.golden.top
            bottomColor: Theme.golden.bottom

            CustomText { anchors { fill: parent; leftMargin: 28; rightMargin: 28 } size: 30; color: Theme.golden.text; key: "Page/Leaderboard/YourLeague" }
        }
        Pill { id: threshold; anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } width: 240; height: 76; icon: "common/trophy" }
    }
}
