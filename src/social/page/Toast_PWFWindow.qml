import QtQuick
import Kesharo.Social
import Kesharo.Ui

ToastDialog_PWF {
    objectName: "InvitationToast"
    messageText: frame.message
    actionButton: action

    DialogBlackShade {}
    ToastFrame {
        id: frame
        icon: "icons/mail"
        tail: GameButton { id: action; objectName: "View"; width: 240; height: 112; tone: Theme.golden }
    }
}
