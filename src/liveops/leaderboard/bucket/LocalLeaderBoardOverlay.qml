import QtQuick
import Kesharo.Localization
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

LocalLeaderBoardOverlayPage {
    objectName: "BucketBoard"
    list: standings
    prizeHandler: prize
    timeText: time.label
    stateText: stage
    infoText: info

    OverlayFrame {
        titleKey: "Page/Bucket/Title"
        titleTone: Theme.emerald

        Panel {
            id: head
            width: parent.width
            height: 380
            tone: Theme.dark

            Mirrored {
                anchors { fill: parent; bottomMargin: 8 }

                Picture { anchors.centerIn: cup; width: 350; height: 350; source: "common/rays"; color: Theme.gold; opacity: 0.6 }
                Picture { id: cup; anchors { left: parent.left; leftMargin: 44; verticalCenter: parent.verticalCenter } width: 290; height: 290; source: "boards/cup" }
                Column {
                    anchors { right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter }
                    width: 580
                    spacing: 8

                    GoldText { id: firstPrize; objectName: "FirstPrize"; width: parent.width; height: 76; size: 48 }
                    CustomText { id: info; objectName: "Info"; width: parent.width; height: 108; size: Theme.textSmall; bold: false; wrap: true }
                    Divider { width: parent.width; height: 22 }
                    Row {
                        spacing: 16

                        CustomText { id: stage; objectName: "Stage"; width: 284; height: 72; size: 32; color: Theme.mist; align: CustomText.Trailing }
                        Pill { id: time; objectName: "Time"; width: 270; height: 72; icon: "icons/clock" }
                    }
                }
            }
        }
        LeaderboardListView {
            id: standings
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: prize.top; topMargin: Theme.gap - 6 }
        }
        LeaderboardPrizeHandler {
            id: prize
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: offersPrize ? 230 : 0
            visible: offersPrize
            prizeButton: claim
            prizeInfoText: firstPrize

            Panel { anchors { fill: parent; topMargin: Theme.gap } tone: Theme.red; ornate: false }
            Mirrored {
                anchors { fill: parent; topMargin: Theme.gap }

                Picture { anchors.centerIn: coins; width: 260; height: 190; fillMode: Picture.Stretch; source: "common/glow"; opacity: 0.6 }
                Picture { id: coins; anchors { left: parent.left; leftMargin: 26; verticalCenter: parent.verticalCenter } width: 180; height: 180; source: "shop/coins_3" }
                GoldText {
                    objectName: "Earned"
                    anchors { left: coins.right; right: claim.left; margins: 10; verticalCenter: parent.verticalCenter }
                    height: 110
                    size: 76
                    text: Language.grouped(prize.earnedCoins)
                }
                GameButton {
                    id: claim
                    objectName: "ClaimPrize"
                    anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
                    width: 500
                    tone: Theme.golden
                    key: "Page/Bucket/Claim"
                }
            }
        }
    }
}
