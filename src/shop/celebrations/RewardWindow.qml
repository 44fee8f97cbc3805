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

        // A gift, not one of the packages that the shop sells.
        PrizeShowcase { source: "shop/gift" }
        BodyText { id: body; objectName: "Message"; bold: true; size: Theme.textLarge }
        ButtonRow {
            GameButton { objectName: "Claim"; key: "Claim"; tone: Theme.golden; onClicked: dialog.Claim() }
        }
    }
}
