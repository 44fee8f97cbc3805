import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

TrumpSelectDialog {
    id: dialog

    component Suit: SuitChoice { width: 180 * dialog.grow }
    component NoTrump: SuitChoice { width: 142 * dialog.grow; visible: false }

    // The chooser keeps to the felt between the partner's name and the crown over our own seat (see TableRoom), in
    // the middle of that room, and its options take the room's height up to a little over their size on a phone. The
    // message keeps its size, and so do the names under the options (32 units below each).
    readonly property bool offersNoTrump: saras.visible
    readonly property real room: TableRoom.bottom - TableRoom.top
    readonly property real fixedHeight: offersNoTrump ? 234 : 196
    readonly property real grownHeight: offersNoTrump ? 514 : 372
    readonly property real grow: Math.min(1.12, (room - fixedHeight) / grownHeight)
    // From the dialog's centre, downwards.
    readonly property real contentTop: TableRoom.top - height / 2 + (room - fixedHeight - grownHeight * grow) / 2
    readonly property real firstRow: contentTop + 128 + 100 * grow
    readonly property real secondRow: firstRow + 182 * grow + 36
    readonly property real noTrumpRow: secondRow + 161 * grow + 38

    objectName: "TrumpSelectDialog"
    messageText: message.label
    suitsMotif: motif
    suitButtons: [spades.button, hearts.button, clubs.button, diamonds.button, saras.button, naras.button, aceNaras.button]
    sarasNarasObjects: [saras, naras, aceNaras]

    // The table dims itself, and leaves the Hakem's cards bright.
    DialogBlackShade { showingAlphaValue: 0 }
    Item {
        anchors.fill: parent

        Picture { id: motif; anchors { centerIn: parent; verticalCenterOffset: (firstRow + secondRow) / 2 } width: 520 * grow; height: width; source: "seats/trump_motif"; color: "#A9B0D0" }
        TrumpMessage { id: message; anchors { centerIn: parent; verticalCenterOffset: contentTop + 65 } label.key: "Dialog/TrumpSelect/Message" }
        Suit { id: spades; suit: 4; key: "Suit/Spades"; place: Qt.point(-140 * grow, firstRow) }
        Suit { id: hearts; suit: 1; key: "Suit/Heart"; place: Qt.point(140 * grow, firstRow) }
        Suit { id: clubs; suit: 3; key: "Suit/Clubs"; place: Qt.point(140 * grow, secondRow) }
        Suit { id: diamonds; suit: 2; key: "Suit/Diamonds"; place: Qt.point(-140 * grow, secondRow) }
        // The sides keep clear of our own seat, which only the middle one stands above. The row reads in the language's
        // direction.
        NoTrump { id: saras; suit: 5; key: "Dialog/TrumpSelect/Saras"; place: Qt.point(Theme.rtl ? 268 : -268, noTrumpRow) }
        NoTrump { id: naras; suit: 6; key: "Dialog/TrumpSelect/Naras"; place: Qt.point(0, noTrumpRow) }
        NoTrump { id: aceNaras; suit: 7; key: "Dialog/TrumpSelect/AceNaras"; place: Qt.point(Theme.rtl ? -268 : 268, noTrumpRow) }
    }
}
