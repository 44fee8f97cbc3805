import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The four seats of a matchmaking dialog: the player's team against the other.
Item {
    id: seats

    readonly property alias local: local
    readonly property alias teammate: teammate
    readonly property alias firstOpponent: firstOpponent
    readonly property alias secondOpponent: secondOpponent

    component Team: Plate {
        property var tone
        width: parent.width
        height: 380
        radius: Theme.radiusLarge
        color: tone.top
        bottomColor: tone.bottom
        borderWidth: 4
        borderColor: tone.rim
        borderBottomColor: tone.bottom
        inset: 20
    }
    component Seat: MatchmakingSeat {
        property int side
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: side * 210 }
        y: 46
        width: 210
        nameWidth: 300
    }

    implicitWidth: 804
    implicitHeight: 820

    Team {
        tone: Theme.emerald
        Seat { id: local; objectName: "LocalSeat"; side: -1 }
        Seat { id: teammate; objectName: "TeammateSeat"; side: 1 }
    }
    Team {
        anchors.bottom: parent.bottom
        tone: Theme.red
        Seat { id: firstOpponent; objectName: "FirstOpponentSeat"; side: -1 }
        Seat { id: secondOpponent; objectName: "SecondOpponentSeat"; side: 1 }
    }
    StarBadge { anchors.centerIn: parent; width: 160; icon: "icons/cards" }
}
