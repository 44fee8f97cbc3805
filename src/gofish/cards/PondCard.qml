import QtQuick
import Kesharo.Platform
import Kesharo.GoFish

// A card of the draw pile.
BoardCardView {
    id: card

    objectName: "PondCard"
    width: 210
    height: 294
    raycastReciever: area

    CardShadow {}
    Picture {
        anchors.fill: parent
        source: "cards/cardpack_gofish/back"
        color: card.dim ? "#BFC9E0" : "white"
        scale: area.pressed ? 1.06 : 1
    }
    BoardCardViewRaycastReciever { id: area; anchors.fill: parent; draggable: true }
}
