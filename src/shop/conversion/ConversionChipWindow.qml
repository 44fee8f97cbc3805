import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

ChipConversionDialog {
    id: dialog
    objectName: "ChipConversion"
    coinAmountText: coins.label
    chipAmountText: chips.label
    confirmButton: confirm
    chipFX: figure

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/Conversion/Title"
        tone: Theme.blue
        closable: true
        spacing: Theme.gap

        Item {
            width: parent.width
            height: 380

            Picture { anchors.centerIn: figure; width: 520; height: 520; source: "common/rays"; color: Theme.turquoiseLight; opacity: 0.6 }
            CoinToChipFigure { id: figure; anchors.centerIn: parent; anchors.verticalCenterOffset: 20 }
        }
        BodyText { key: "Dialog/Conversion/Message"; color: Theme.ivory }
        ButtonRow {
            Pill { id: coins; objectName: "CoinAmount"; width: 310; height: 108; icon: "common/coin" }
            Picture { y: 18; width: 72; height: 72; source: "icons/forward"; mirrored: Theme.rtl; color: Theme.gold }
            Pill { id: chips; objectName: "ChipAmount"; width: 310; height: 108; icon: "common/chip" }
        }
        BodyText {
            objectName: "NotEnoughCoins"
            visible: !dialog.hasEnoughCoins
            key: "Dialog/Conversion/NotEnoughCoins"
            bold: true
            size: 38
            color: Theme.rubyLight
        }
        ButtonRow {
            GameButton { id: confirm; objectName: "Confirm"; width: 480; tone: dialog.hasEnoughCoins ? Theme.teal : Theme.golden }
        }
    }
}
