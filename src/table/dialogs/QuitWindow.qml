import QtQuick
import Kesharo.Table
import Kesharo.Ui

QuitDialog {
    objectName: "QuitDialog"
    bodyText: message
    yesButton: yes
    noButton: no

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/Quit/Title"

        NoticeEmblem { icon: "icons/exit" }
        BodyText { id: message; objectName: "Message"; size: 46 }
        Divider { anchors.horizontalCenter: parent.horizontalCenter }
        ButtonRow {
            GameButton { id: yes; objectName: "Yes"; width: 386; key: "Dialog/Quit/Leave"; tone: Theme.red }
            GameButton { id: no; objectName: "No"; width: 386; key: "Dialog/Quit/Stay" }
        }
    }
}
