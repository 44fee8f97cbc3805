import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

SupportDialog {
    id: dialog
    objectName: "SupportDialog"
    telegramSection: channel

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Scene/Menu/Support"
        closable: true
        spacing: 32

        StarBadge { anchors.horizontalCenter: parent.horizontalCenter; width: 220; tone: Theme.teal; icon: "icons/support" }
        BodyText { key: "Dialog/Support/Message" }
        GameButton { objectName: "Email"; width: parent.width; key: "Dialog/Support/Email"; icon: "icons/mail"; onClicked: dialog.SendEmail() }
        GameButton {
            id: channel
            objectName: "Channel"
            width: parent.width
            tone: Theme.blue
            key: "Dialog/Support/Channel"
            icon: "icons/send"
            // The plane flies the way of reading.
            face.iconMirrored: Theme.rtl
            onClicked: dialog.OpenTelegram()
        }
        CustomText {
            width: parent.width
            height: 56
            text: dialog.identity
            bold: false
            size: Theme.textTiny
            color: Theme.inkSoft

            PointerArea { objectName: "Wipe"; anchors.fill: parent; onTapped: dialog.CheckClearDataCounterClicked() }
        }
    }
}
