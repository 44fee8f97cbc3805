import QtQuick
import Kesharo.Ui
import Kesharo.Menu

CloseGameDialog {
    id: dialog
    objectName: "CloseGame"
    disableBack: false

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/CloseGame/Title"

        StarBadge { anchors.horizontalCenter: parent.horizontalCenter; width: 220; tone: Theme.teal; icon: "icons/exit" }
        BodyText { size: 46; key: "Dialog/CloseGame/Message" }
        ButtonRow {
            GameButton { objectName: "Yes"; width: 386; tone: Theme.red; key: "Yes"; onClicked: dialog.CloseTheGame() }
            CloseButton { objectName: "No"; width: 386; height: Theme.buttonHeight; key: "No"; ButtonFace {} }
        }
    }
}
