import QtQuick
import Kesharo.Shop
import Kesharo.Ui

GetGiftCodeDialog {
    objectName: "GiftCodeDialog"
    disableBack: false
    giftCodeRedeemer: redeemer

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/GiftCode/Title"
        closable: true

        CodeEmblem { source: "shop/gift" }
        BodyText { key: "Dialog/GiftCode/Message" }
        GiftCodeRedeemer {
            id: redeemer
            width: parent.width
            height: redeem.y + redeem.height
            giftCodeInputField: code
            redeemButton: redeem

            InputBox { id: code; objectName: "Code"; width: parent.width; centered: true; placeholderKey: "Dialog/GiftCode/Title" }
            GameButton { id: redeem; objectName: "Redeem"; anchors.horizontalCenter: parent.horizontalCenter; y: code.height + 40; key: "Claim" }
        }
    }
}
