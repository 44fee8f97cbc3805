import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A prize in a pool of light, at the head of an ivory dialog.
Well {
    property alias source: prize.source

    width: parent.width
    height: 440
    dark: true
    color: Theme.nightDeep
    bottomColor: Theme.night

    TurningRays { anchors.centerIn: parent; width: 420 }
    Picture { anchors.centerIn: parent; width: 420; height: 420; source: "common/glow"; color: Theme.gold; opacity: 0.6 }
    Picture { id: prize; anchors.centerIn: parent; width: 360; height: 360 }
    Particles { anchors { fill: parent; margins: 60 } autoPlay: true; rate: 6; speed: 30; size: 44 }
}
