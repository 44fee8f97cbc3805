import QtQuick
import Kesharo.Social
import Kesharo.Ui

PwfMatchMakingDialog {
    id: dialog
    objectName: "PrivateRoom"
    avatars: [seats.local, seats.firstOpponent, seats.secondOpponent, seats.teammate]
    shareButton: share
    timerHandler: timer

    DialogBlackShade { showingAlphaValue: 0.75 }
    DialogFrame {
        titleKey: "Dialog/PwfMatchMaking/Title"
        tone: Theme.dark
        closable: true
        // The creator's window, with the code to share and the line on the entry, keeps between the header and the
        // footer by standing its rows closer.
        spacing: dialog.roomCreator && dialog.entryNote !== "" ? 16 : Theme.gap

        WaitingSeats { id: seats }
        BodyText { objectName: "ShareMessage"; visible: dialog.roomCreator; key: "Dialog/PwfMatchMaking/ShareMessage"; size: 34; color: Theme.mist }
        GameButton {
            id: share
            objectName: "Share"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: dialog.roomCreator
            width: 540
            height: 156
            tone: Theme.golden
            icon: "icons/share"
            face.label.size: 80
            face.label.characterSpacing: 14
        }
        BodyText { objectName: "EntryNote"; visible: text !== ""; text: dialog.entryNote; size: 38; color: Theme.mist }
        Pill {
            id: clock
            objectName: "Countdown"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 700
            icon: "icons/clock"
            label.size: 38

            TimerHandler { id: timer; timerText: clock.label }
        }
    }
}
