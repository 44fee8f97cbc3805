import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

ChooseRecoveryMethodDialog {
    objectName: "RecoveryMethod"
    disableBack: false
    emailButton: email
    phoneButton: phone

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/Recovery/Title"
        closable: true

        Picture { width: parent.width; height: 260; source: "social/key" }
        BodyText { key: "Dialog/Recovery/ChooseMessage" }
        ButtonRow {
            GameButton { id: email; objectName: "Email"; width: 380; key: "Dialog/Recovery/ByEmail"; icon: "icons/mail" }
            GameButton { id: phone; objectName: "Phone"; width: 380; key: "Dialog/Recovery/ByPhone"; icon: "icons/phone" }
        }
    }
}
