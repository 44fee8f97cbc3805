import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

LeagueOverlayPage {
    objectName: "LeagueLadder"
    leagueItemsParent: ladder.column
    leagueImage: badge
    leagueTitleText: title
    winTrophyText: win.label
    loseTrophyText: loss.label

    component Stake: Column {
        property alias key: caption.key
        readonly property alias label: amount.label

        spacing: 6

        CustomText { id: caption; width: 250; height: 46; size: Theme.textTiny; color: Theme.mist }
        Pill { id: amount; x: 15; width: 220; height: 80; icon: "common/trophy" }
    }

    OverlayFrame {
        titleKey: "Page/League/Ladder"

        Panel {
            id: head
            // What the rungs at their widest spacing leave of a tall screen goes to the head, up to a limit.
            readonly property real spare: parent.height - Theme.gapSmall + Theme.gap - 2 * ladder.padding
                                          - ladder.rungs * 138 - Math.max(0, ladder.rungs - 1) * ladder.widestSpacing

            width: parent.width
            height: Math.max(370, Math.min(500, spare))
            tone: Theme.dark

            Mirrored {
                anchors { fill: parent; bottomMargin: 8 }

                Picture { anchors.centerIn: badge; width: 340; height: 340; source: "common/rays"; color: Theme.gold; opacity: 0.6 }
                Picture { anchors.centerIn: badge; width: 345; height: 345; source: "boards/laurel" }
                CustomImage { id: badge; anchors { left: parent.left; leftMargin: 100; verticalCenter: parent.verticalCenter } width: 230; height: 230 }
                Column {
                    anchors { right: parent.right; rightMargin: 60; verticalCenter: parent.verticalCenter }
                    spacing: 6

                    GoldText { id: title; objectName: "Title"; width: 520; height: 92 }
                    Divider { width: 520 }
                    Row {
                        spacing: 20

                        Stake { id: win; objectName: "Win"; key: "Page/League/ForAWin"; label.color: Theme.green }
                        Stake { id: loss; objectName: "Loss"; key: "Page/League/ForALoss"; label.color: Theme.rubyLight }
                    }
                }
            }
        }
        ScrollList {
            id: ladder
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom; topMargin: Theme.gapSmall; bottomMargin: -Theme.gap }
            // A tall screen spreads the rungs over its height rather than leaving a band under them.
            readonly property int rungs: column.children.length
            readonly property real widestSpacing: 100
            spacing: rungs > 1 ? Math.max(14, Math.min(widestSpacing, (height - 2 * padding - rungs * 138) / (rungs - 1))) : 14
        }
    }
}
