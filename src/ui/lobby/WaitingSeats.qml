import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The four seats of a matchmaking dialog: the player's team against the other, or, when everyone plays alone, four
// seats at one table.
Item {
    id: seats

    property bool solo: false

    readonly property alias local: local
    readonly property alias teammate: teammate
    readonly property alias firstOpponent: firstOpponent
    readonly property alias secondOpponent: secondOpponent

    component Team: Plate {
        property var tone
        // The second of two that stand for one table holds its seats without a ground of its own.
        property bool plain: false
        width: parent.width
        height: 380
        radius: Theme.radiusLarge
        color: plain ? "transparent" : tone.top
        bottomColor: plain ? "transparent" : tone.bottom
        borderWidth: plain ? 0 : 4
        borderColor: tone.rim
        borderBottomColor: tone.bottom
        inset: plain ? 0 : 20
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
        tone: seats.solo ? Theme.blue : Theme.emerald
        height: seats.solo ? seats.height : 380
        Seat { id: local; objectName: "LocalSeat"; side: -1 }
        Seat { id: teammate; objectName: "TeammateSeat"; side: 1 }
    }
    Team {
        anchors.bottom: parent.bottom
        tone: Theme.red
        plain: seats.solo
        Seat { id: firstOpponent; objectName: "FirstOpponentSeat"; side: -1 }
        Seat { id: secondOpponent; objectName: "SecondOpponentSeat"; side: 1 }
    }
    StarBadge { objectName: "Versus"; anchors.centerIn: parent; width: 160; icon: "icons/cards"; visible: !seats.solo }
}
