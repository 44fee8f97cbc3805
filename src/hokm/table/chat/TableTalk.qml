import QtQuick
import Kesharo.Hokm
import Kesharo.Ui

// Every bubble around the four seats. It fills the seats' parent and lies over the cards.
Item {
    id: talk

    // The local seat, the mate's, the left and the right one.
    required property list<Item> seats
    readonly property alias local: local
    readonly property alias mate: mate
    readonly property alias before: before
    readonly property alias after: after
    readonly property alias beforeFriend: beforeFriend
    readonly property alias afterFriend: afterFriend
    // A side seat's bubbles stand this far above its portrait, over the crown, and are at most this wide; their type
    // is smaller, so that the longest text that the chat field takes shows whole in five lines, below the trick
    // counter in the felt's corner.
    readonly property real sideRise: 96
    readonly property real sideWidth: 340
    readonly property real sideTextHeight: 190
    readonly property int sideTextSize: 32

    component Messages: SeatMessages {
        required property Item seat

        x: seat.x
        y: seat.y
        width: seat.width
        height: seat.height
    }
    // Lies on an opponent's name plate.
    component NameButton: CustomButton { x: -20; y: parent.height; width: parent.width + 40; height: 100 }

    anchors.fill: parent

    Messages {
        id: local
        objectName: "LocalTalk"
        seat: talk.seats[0]
        // Below the trick the felt is wide, and a long text takes fewer lines there, so that it rises no higher than
        // the trick's cards.
        maximumWidth: 800

        PhraseOffer { anchors.fill: parent }
    }
    // In the side seats' type, and hanging down from just under the score bar, so that a long text ends above what
    // the right seat says.
    Messages { id: mate; objectName: "MateTalk"; seat: talk.seats[1]; tail: Item.Left; textSize: talk.sideTextSize; valign: Qt.AlignTop; hang: 80 }
    Messages {
        id: before
        objectName: "LeftTalk"
        seat: talk.seats[2]
        // Above the portrait and the Hakem's crown over it, flush with the screen's edge and narrow enough to keep clear
        // of the cards that this seat and the mate play.
        rise: talk.sideRise
        maximumWidth: talk.sideWidth
        maximumTextHeight: talk.sideTextHeight
        textSize: talk.sideTextSize
        align: Qt.AlignLeft

        NameButton { id: beforeName; objectName: "Name" }
        FriendBubble { id: beforeFriend; x: before.placeX(width, Item.Left); y: before.placeY(height, Item.Left); transformOrigin: Item.Left; openButton: beforeName }
    }
    Messages {
        id: after
        objectName: "RightTalk"
        seat: talk.seats[3]
        rise: talk.sideRise
        maximumWidth: talk.sideWidth
        maximumTextHeight: talk.sideTextHeight
        textSize: talk.sideTextSize
        align: Qt.AlignRight

        NameButton { id: afterName; objectName: "Name" }
        FriendBubble { id: afterFriend; x: after.placeX(width, Item.Right); y: after.placeY(height, Item.Right); transformOrigin: Item.Right; openButton: afterName }
    }
}
