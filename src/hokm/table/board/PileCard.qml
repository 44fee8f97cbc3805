import QtQuick
import Kesharo.Hokm
import Kesharo.Platform

CardInMainDeck {
    id: card
    objectName: "PileCard"
    width: 170
    height: 238
    face: face

    Plate { anchors { fill: parent; margins: 3 } visible: card.drawn; radius: 14; color: shadowColor; shadow: 10 }
    // A card that the pick has set aside is greyed.
    Picture { id: face; anchors.fill: parent; color: card.dim ? "#9696A0" : "white" }
}
