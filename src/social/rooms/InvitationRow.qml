import QtQuick
import Kesharo.Social
import Kesharo.Ui

PwfInvitationItem {
    id: row
    objectName: "Invitation"
    height: 180
    titleText: title
    conditionText: detail.label
    timerHandler: timer
    choseButton: choose
    cancelButton: decline

    TimerHandler { id: timer; timerText: countdown.label }
    ListRow {
        anchors.fill: parent
        tone: row.selected ? Theme.emerald : Theme.blue
        highlighted: row.selected

        CustomText {
            id: title
            anchors { left: parent.left; right: answers.left; leftMargin: 34; rightMargin: 16 }
            y: 14
            height: 68
            size: 44
            align: CustomText.Leading
            overflowMode: CustomText.Ellipsis
        }
        Row {
            anchors.left: title.left
            y: 92
            spacing: 14

            Pill { id: detail; width: 300; height: 58; icon: "icons/cards" }
            Pill { id: countdown; objectName: "Countdown"; width: 290; height: 58; icon: "icons/clock" }
        }
        Row {
            id: answers
            anchors { right: parent.right; rightMargin: 26; verticalCenter: parent.verticalCenter }
            spacing: 20

            IconButton { id: decline; objectName: "Decline"; visible: !row.selected; width: Theme.touch; icon: "icons/close"; tone: Theme.red }
            IconButton { id: choose; objectName: "Choose"; visible: !row.selected; width: Theme.touch; icon: "icons/check"; tone: Theme.teal }
            StarBadge { visible: row.selected; icon: "icons/check" }
        }
    }
}
