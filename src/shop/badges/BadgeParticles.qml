import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

RankFX {
    id: effects

    // Everything grows with the badge.
    readonly property real unit: width / 100

    anchors.fill: parent
    orbsParticleSystem: orbs
    orbsSubParticleSystem: sparks
    explosionNovaObject: nova
    debrisObject: debris

    Item {
        anchors { fill: parent; margins: -effects.width * 0.4 }

        Particles { id: orbs; anchors.fill: parent; fromRim: true; shape: Particles.Glow; size: 36 * effects.unit; speed: -170 * effects.unit; life: 0.6 }
        Particles { id: sparks; anchors.fill: parent; fromRim: true; size: 12 * effects.unit; speed: -190 * effects.unit; life: 0.5 }
    }
    Item {
        id: nova

        anchors.centerIn: parent
        visible: false

        Particles { autoPlay: true; burst: 2; shape: Particles.Ring; size: 90 * effects.unit; endScale: 3.5; speed: 0; life: 0.6 }
        Particles { autoPlay: true; burst: 18; size: 22 * effects.unit; speed: 280 * effects.unit; life: 0.8 }
    }
    Particles {
        id: debris

        anchors.centerIn: parent
        visible: false
        autoPlay: true
        burst: 16
        shape: Particles.Star
        colors: [Theme.gold, Theme.goldDeep, Theme.turquoise]
        size: 14 * effects.unit
        speed: 260 * effects.unit
        gravity: 300 * effects.unit
        spin: 420
        life: 1.1
    }
}
