import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

TrumpSelectDialog {
    objectName: "TrumpSelectDialog"
    messageText: message.label
    suitsMotif: motif
    suitButtons: [spades.button, hearts.button, clubs.button, diamonds.button, saras.button, naras.button, aceNaras.button]
    sarasNarasObjects: [saras, naras, aceNaras]

    // The table dims itself, and leaves the Hakem's cards bright.
    DialogBlackShade { showingAlphaValue: 0 }
    Item {
        anchors.fill: parent

        Picture { id: motif; anchors { centerIn: parent; verticalCenterOffset: -230 } width: 640; height: 640; source: "seats/trump_motif"; color: "#A9B0D0" }
        TrumpMessage { id: message; anchors { centerIn: parent; verticalCenterOffset: -640 } label.key: "Dialog/TrumpSelect/Message" }
        SuitChoice { id: spades; suit: 4; key: "Suit/Spades"; place: Qt.point(-190, -400) }
        SuitChoice { id: hearts; suit: 1; key: "Suit/Heart"; place: Qt.point(190, -400) }
        SuitChoice { id: clubs; suit: 3; key: "Suit/Clubs"; place: Qt.point(190, -100) }
        SuitChoice { id: diamonds; suit: 2; key: "Suit/Diamonds"; place: Qt.point(-190, -100) }
        SuitChoice { id: saras; suit: 5; key: "Dialog/TrumpSelect/Saras"; width: 170; place: Qt.point(-290, 165); visible: false }
        SuitChoice { id: naras; suit: 6; key: "Dialog/TrumpSelect/Naras"; width: 170; place: Qt.point(0, 165); visible: false }
        SuitChoice { id: aceNaras; suit: 7; key: "Dialog/TrumpSelect/AceNaras"; width: 170; place: Qt.point(290, 165); visible: false }
    }
}
