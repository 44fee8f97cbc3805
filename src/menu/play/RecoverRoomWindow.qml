import QtQuick
import Kesharo.Ui
import Kesharo.Menu

RecoverRoomDialog {
    id: dialog
    objectName: "RecoverRoom"

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/RecoverRoom/Title"
        closable: dialog.singlePlayer

        StarBadge { anchors.horizontalCenter: parent.horizontalCenter; width: 220; tone: Theme.teal; icon: "icons/cards" }
        BodyText { size: 46; key: dialog.singlePlayer ? "Dialog/SinglePlayerRecoverRoom/Message" : "Dialog/RecoverRoom/Message" }
        ButtonRow {
            GameButton {
                objectName: "Yes"
                width: 386
                key: dialog.singlePlayer ? "Dialog/SinglePlayerRecoverRoom/Continue" : "Yes"
                onClicked: dialog.Yes()
            }
            GameButton {
                objectName: "No"
                width: 386
                tone: Theme.blue
                key: dialog.singlePlayer ? "Dialog/SinglePlayerRecoverRoom/NewGame" : "No"
                onClicked: dialog.No()
            }
        }
    }
}
