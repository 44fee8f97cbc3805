import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

CardController {
    id: card
    visible: false
    width: 220
    height: 308
    face: face
    pointer: pointer
    cutParticle: cut

    ParticleCollection {
        id: cut
        anchors.fill: parent
        visible: false

        Particles { anchors.centerIn: parent; shape: Particles.Ring; burst: 2; speed: 0; size: 320; endScale: 3; life: 0.5 }
        Particles { anchors.fill: parent; fromRim: true; burst: 26; speed: 760; size: 84; life: 0.7; drag: 3 }
    }
    Plate {
        anchors { fill: parent; margins: 3 }
        radius: 18
        color: shadowColor
        shadow: card.lifted || card.dragged ? 26 : 10
        shadowColor: card.lifted || card.dragged ? Theme.gold : "#80020414"
    }
    // A card that may not be played is greyed.
    Picture { id: face; anchors.fill: parent; color: card.dim ? "#808080" : "white" }
    PointerArea { id: pointer; anchors.fill: parent; draggable: true; enabled: false }
}
