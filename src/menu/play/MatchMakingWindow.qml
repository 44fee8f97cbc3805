import QtQuick
import Kesharo.Ui
import Kesharo.Menu

MatchMakingDialog {
    id: dialog
    objectName: "MatchMaking"
    avatars: [seats.local, seats.firstOpponent, seats.secondOpponent, seats.teammate]
    timeHandler: countdown

    DialogBlackShade { showingAlphaValue: 0.75 }
    DialogFrame {
        titleKey: "Dialog/MatchMaking/Title"
        tone: Theme.dark
        closable: true

        WaitingSeats { id: seats; solo: dialog.solo }
        Pill {
            id: clock
            objectName: "Countdown"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            height: 96
            icon: "icons/clock"

            MatchMakingRemainingTimeHandler { id: countdown; timeText: clock.label }
        }
    }
}
