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

        // Over the foot of the list, clear of the tabs (one of which its button opens) and of the buttons under the list.
        readonly property real footerRoom: 440

        y: parent.height - height - footerRoom
        icon: "icons/mail"
        tail: GameButton { id: action; objectName: "View"; width: 240; height: 112; tone: Theme.golden }
    }
}
