import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

RewardDialog {
    id: dialog

    objectName: "Reward"
    bodyText: body

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/Reward/Title"

        PrizeShowcase { source: "shop/coins_4" }
        BodyText { id: body; objectName: "Message"; bold: true; size: Theme.textLarge }
        ButtonRow {
            GameButton { objectName: "Claim"; key: "Claim"; tone: Theme.golden; onClicked: dialog.Claim() }
        }
    }
}
