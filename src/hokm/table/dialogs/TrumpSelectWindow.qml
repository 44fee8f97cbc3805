import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

TrumpSelectDialog {
    id: dialog

    component Suit: SuitChoice { width: 180 * dialog.grow }
    component NoTrump: SuitChoice { width: 130 * dialog.grow; visible: false }

    // The chooser keeps to the felt between the partner's name and the top of our own seat. Drawn for a phone's table,
    // it grows a little where the table leaves more room, and shrinks where the guide's panel leaves less.
    readonly property real room: TableRoom.bottom - TableRoom.top
    readonly property real grow: Math.min(1.12, room / 738)
    // From the dialog's centre, downwards: the middle of that room.
    readonly property real middle: (TableRoom.top + TableRoom.bottom - height) / 2

    objectName: "TrumpSelectDialog"
    messageText: message.label
    suitsMotif: motif
    suitButtons: [spades.button, hearts.button, clubs.button, diamonds.button, saras.button, naras.button, aceNaras.button]
    sarasNarasObjects: [saras, naras, aceNaras]

    // The table dims itself, and leaves the Hakem's cards bright.
    DialogBlackShade { showingAlphaValue: 0 }
    Item {
        anchors.fill: parent

        Picture { id: motif; anchors { centerIn: parent; verticalCenterOffset: middle - 28 * grow } width: 520 * grow; height: width; source: "seats/trump_motif"; color: "#A9B0D0" }
        TrumpMessage { id: message; anchors { centerIn: parent; verticalCenterOffset: middle - 300 * grow } label.key: "Dialog/TrumpSelect/Message" }
        Suit { id: spades; suit: 4; key: "Suit/Spades"; place: Qt.point(-165 * grow, middle - 135 * grow) }
        Suit { id: hearts; suit: 1; key: "Suit/Heart"; place: Qt.point(165 * grow, middle - 135 * grow) }
        Suit { id: clubs; suit: 3; key: "Suit/Clubs"; place: Qt.point(165 * grow, middle + 79 * grow) }
        Suit { id: diamonds; suit: 2; key: "Suit/Diamonds"; place: Qt.point(-165 * grow, middle + 79 * grow) }
        NoTrump { id: saras; suit: 5; key: "Dialog/TrumpSelect/Saras"; place: Qt.point(-218 * grow, middle + 272 * grow) }
        NoTrump { id: naras; suit: 6; key: "Dialog/TrumpSelect/Naras"; place: Qt.point(0, middle + 272 * grow) }
        NoTrump { id: aceNaras; suit: 7; key: "Dialog/TrumpSelect/AceNaras"; place: Qt.point(218 * grow, middle + 272 * grow) }
    }
}
