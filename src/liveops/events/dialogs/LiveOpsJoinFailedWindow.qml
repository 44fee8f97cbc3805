import QtQuick
import Kesharo.Ui
import Kesharo.LiveOps

LiveOpsFailedDialog {
    objectName: "RaceJoinFailed"

    DialogBlackShade {}
    DialogFrame {
        titleKey: "LiveOps/JoinFailed/Title"

        RacePoster { shut: true }
        BodyText { key: "LiveOps/JoinFailed/Message" }
        ButtonRow {
            CloseButton {
                objectName: "Ok"
                width: 480
                height: Theme.buttonHeight
                key: "Ok"

                ButtonFace {}
            }
        }
    }
}
