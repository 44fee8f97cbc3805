import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

WaitingForTrumpSelectDialog {
    component SuitIcon: Picture {
        property int suit
        objectName: "Trump" + suit
        // At its announced size, 1.5 times this, it still clears the top of our own seat.
        width: 150
        height: 150
        source: "tables/trump_" + Math.max(1, suit)
    }

    // The Hakem, lifted above the message with his crown, clears the partner's name, and the announced suit below it
    // clears our own seat, which has no crown while somebody else chooses (see TableRoom). A taller felt has room to
    // spare between the two: the message then keeps to the middle, so that the suits stay below the side seats' names.
    readonly property real highest: TableRoom.top + 410
    readonly property real lowest: TableRoom.bottom + 60 - 328
    readonly property real messageOffset: Math.min(lowest, Math.max(highest, (highest + lowest) / 2)) - height / 2
    // As the Hakem goes back to his seat, the announced trump's message rises above the undealt pile, where the
    // Hakem's own chooser shows it.
    readonly property real announcedOffset: TableRoom.top + 95 - height / 2
    property real rise: trumpCallerHome ? 1 : 0
    Behavior on rise { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

    objectName: "WaitingForTrumpDialog"
    messageText: message.label
    loadingObject: suits

    DialogBlackShade {}
    Item {
        anchors.fill: parent

        TrumpMessage {
            id: message
            anchors { centerIn: parent; verticalCenterOffset: messageOffset }
            label.key: "Dialog/WaitingForTrump/Message"
            // A shift that leaves its laid-out place alone, which the Hakem flying home keeps to.
            transform: Translate { y: (announcedOffset - messageOffset) * rise }
        }
        LoadingObject {
            id: suits
            anchors { centerIn: parent; verticalCenterOffset: messageOffset + 200 }
            width: 720
            height: 150
            delayDisapear: 1.1
            loadingObjects: [hearts, spades, diamonds, clubs]

            SuitIcon { id: hearts; suit: 1 }
            SuitIcon { id: spades; suit: 4; x: 190 }
            SuitIcon { id: diamonds; suit: 2; x: 380 }
            SuitIcon { id: clubs; suit: 3; x: 570 }
        }
    }
}
