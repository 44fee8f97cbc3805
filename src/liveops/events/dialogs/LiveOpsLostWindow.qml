import QtQuick
import Kesharo.Ui
import Kesharo.LiveOps

LiveOpsLostDialog {
    objectName: "RaceLost"
    closeButton: close

    DialogBlackShade {}
    DialogFrame {
        titleKey: "LiveOps/Lost/Title"
        titleTone: Theme.blue

        RacePoster {}
        BodyText { key: "LiveOps/Lost/Message" }
        ButtonRow {
            GameButton { id: close; objectName: "Ok"; key: "Ok"; tone: Theme.blue }
        }
    }
}
