import QtQuick
import Kesharo.Shop
import Kesharo.Ui

DailyRewardButtonHandler {
    width: 170
    height: 196

    OpenOverlayPageButton {
        objectName: "DailyRewardButton"
        anchors.fill: parent
        type: Overlays.DailyReward
        key: "Page/DailyReward/Shortcut"

        ShortcutFace { tone: Theme.blue; icon: Theme.rtl ? "rewards/offer_daily_fa" : "rewards/offer_daily" }
        NoticeDot { x: 122; width: 44 }
    }
}
