import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.GoFish

// A card in a seat's hand.
HandCardView {
    id: card

    readonly property color tint: dim ? "#C3CBDD" : "white"

    objectName: "HeldCard"
    width: 210
    height: 294
    face: face
    back: back
    body: body
    raycastReciever: area

    Item {
        id: body

        anchors.fill: parent

        CardFacesView {
            id: back

            anchors.fill: parent
            source: "cards/cardpack_gofish/back"
            color: card.tint

            CardShadow { z: -1 }
        }
        CardFacesView {
            id: face

            anchors.fill: parent
            color: area.pressed ? Theme.goldLight : card.tint

            CardShadow { z: -1 }
            Plate {
                anchors { fill: parent; margins: -8 }
                z: -1
                visible: card.picked
                radius: 24
                color: Theme.goldLight
                bottomColor: Theme.gold
            }
        }
    }
    HandCardViewRaycastReciever { id: area; anchors.fill: parent }
}
