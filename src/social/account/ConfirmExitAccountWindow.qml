import QtQuick
import Kesharo.Social
import Kesharo.Ui

ConfirmExitAccountDialog {
    objectName: "ConfirmExit"
    disableBack: false
    yesButton: yes

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/Recovery/Title"

        StarBadge { anchors.horizontalCenter: parent.horizontalCenter; width: 210; tone: Theme.red; icon: "icons/warning" }
        BodyText { key: "Dialog/Recovery/ExitMessage" }
        ButtonRow {
            GameButton { id: yes; objectName: "Yes"; width: 360; key: "Yes"; tone: Theme.red }
            CloseButton { objectName: "No"; width: 360; height: Theme.buttonHeight; key: "No"; ButtonFace {} }
        }
    }
}
