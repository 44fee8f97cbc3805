import QtQuick
import Kesharo.Social
import Kesharo.Ui

GetUserInfoDialog {
    id: dialog
    objectName: "RecoveryAddress"
    disableBack: false
    inputField: input
    messageText: message
    confirmButton: confirm

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/Recovery/Title"
        closable: true

        StarBadge { anchors.horizontalCenter: parent.horizontalCenter; width: 210; tone: Theme.teal; icon: dialog.byPhone ? "icons/phone" : "icons/mail" }
        BodyText { id: message }
        InputBox {
            id: input
            objectName: "Input"
            width: parent.width
            centered: true
            placeholderKey: dialog.byPhone ? "Page/Profile/AccountTab/EnterPhone" : "Page/Profile/AccountTab/EnterEmail"
        }
        ButtonRow {
            GameButton { id: confirm; objectName: "Confirm"; key: "Page/Profile/AccountTab/SendCode" }
        }
    }
}
