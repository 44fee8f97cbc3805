import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

Get2FaDialog {
    id: dialog
    objectName: "RecoveryCode"
    disableBack: false
    inputField: input
    messageText: message
    timerText: countdown
    confirmButton: confirm
    resendButton: resend

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/Recovery/Title"
        closable: true

        Picture { width: parent.width; height: 260; source: "social/invitation" }
        BodyText { id: message }
        InputBox {
            id: input
            objectName: "Input"
            width: parent.width
            centered: true
            placeholderKey: "Page/Profile/AccountTab/EnterConfirmationCode"
        }
        BodyText { id: countdown; objectName: "Timer"; visible: !dialog.canResend; size: 36; color: Theme.inkSoft }
        ButtonRow {
            GameButton { id: confirm; objectName: "Confirm"; width: 380; key: "Submit" }
            GameButton { id: resend; objectName: "Resend"; visible: dialog.canResend; width: 380; key: "Dialog/Recovery/Resend"; tone: Theme.blue }
        }
    }
}
