import QtQuick
import Kesharo.Shop
import Kesharo.Ui

EnterReferralCodeDialog {
    objectName: "ReferralDialog"
    disableBack: false
    inputField: code
    recieveButton: redeem

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/Referral/Title"
        closable: true

        CodeEmblem { source: "store/letter" }
        BodyText { key: "Dialog/Referral/Message" }
        InputBox { id: code; objectName: "Code"; width: parent.width; centered: true; placeholderKey: "Dialog/Referral/Placeholder" }
        ButtonRow {
            GameButton { id: redeem; objectName: "Redeem"; key: "Claim" }
        }
    }
}
