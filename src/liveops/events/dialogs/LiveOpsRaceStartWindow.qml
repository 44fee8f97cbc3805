import QtQuick
import Kesharo.Localization
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

StartLiveOpsDialog {
    id: dialog

    objectName: "RaceStart"
    liveOpsName: frame.ribbon.label
    liveOpsDescription: description
    joinButtonText: join.face.label
    startLiveOpsButton: join

    DialogBlackShade {}
    DialogFrame {
        id: frame

        closable: true
        spacing: 32

        RacePoster { moving: dialog.searching; cheering: true }
        BodyText { id: description; objectName: "Description" }
        Well {
            width: parent.width
            height: 132
            visible: dialog.prize > 0

            CustomText {
                anchors { left: parent.left; leftMargin: 36; right: prize.left; rightMargin: 20 }
                height: parent.height
                align: CustomText.Leading
                color: Theme.ink
                key: "LiveOps/WinnersPrize"
            }
            Pill {
                id: prize

                objectName: "Prize"
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                icon: "common/coin"
                text: Language.grouped(dialog.prize)
                label.color: Theme.goldLight
            }
        }
        Item {
            width: parent.width
            height: Theme.buttonHeight
            visible: !dialog.tutorial

            GameButton {
                id: join

                objectName: "Join"
                anchors.centerIn: parent
                width: 580
                visible: !dialog.searching
                tone: dialog.fee > 0 ? Theme.golden : Theme.teal
                icon: dialog.fee > 0 ? "common/coin" : "icons/flag"
            }
            ListRow {
                objectName: "SearchPanel"
                anchors.fill: parent
                visible: dialog.searching

                Spinner { id: spinner; anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter } width: 96 }
                CustomText {
                    anchors { left: spinner.right; right: parent.right; margins: 24 }
                    height: parent.height - 6
                    key: "LiveOps/SearchingForOpponents"
                }
            }
        }
    }
}
