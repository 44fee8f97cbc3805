import QtQuick
import Kesharo.Shop
import Kesharo.Ui

DailyRewardNotificationDialog {
    id: dialog

    objectName: "DailyReminder"

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Page/DailyRewward/Title"
        closable: true

        PrizeShowcase { source: Theme.rtl ? "rewards/offer_daily_fa" : "rewards/offer_daily" }
        Column {
            width: parent.width
            spacing: Theme.gapSmall

            BodyText { key: "Page/DailyRewward/ReadyToClaim"; bold: true; size: Theme.textLarge }
            BodyText { key: "Dialog/DailyRewardNotify/Hint"; color: Theme.inkSoft }
        }
        ButtonRow {
            GameButton { objectName: "LetsGo"; key: "Page/DailyRewward/LetsGo"; tone: Theme.golden; onClicked: dialog.LetsGo() }
        }
    }
}
