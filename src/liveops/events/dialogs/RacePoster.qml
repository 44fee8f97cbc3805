import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The road past the city, with the cars on it. They drive in the reading direction.
Item {
    id: poster

    // The engines are running.
    property bool moving
    // The player's car leads; otherwise it is left behind, in grey.
    property bool cheering
    // The start gate is shut before the player's car, and the road beyond it is empty.
    property bool shut

    component Racer: Picture {
        property real along
        property bool shaking
        property real bump

        x: (Theme.rtl ? 1 - along : along) * parent.width - width / 2
        height: width / 2
        mirrored: Theme.rtl
        source: "races/car_other"
        transform: Translate { y: bump }

        SequentialAnimation on bump {
            running: shaking
            loops: Animation.Infinite

            NumberAnimation { to: -4; duration: 110 }
            NumberAnimation { to: 0; duration: 130 }
        }
    }

    width: parent.width
    height: width * 0.55

    Picture { anchors.fill: parent; source: "races/poster"; mirrored: Theme.rtl }
    Racer {
        along: poster.cheering ? 0.2 : 0.74
        y: poster.height * 0.6
        width: 220
        visible: !poster.shut
        shaking: poster.moving && poster.visible
    }
    Picture {
        objectName: "Gate"
        visible: poster.shut
        x: (Theme.rtl ? 0.42 : 0.58) * parent.width - width / 2
        y: poster.height * 0.9 - height
        width: 260
        height: 200
        source: "races/gate"
    }
    Racer {
        along: poster.cheering ? 0.56 : 0.26
        y: poster.height * 0.6
        width: 310
        shaking: poster.moving && poster.visible
        source: "races/car_mine"
        grayscale: !poster.cheering
    }
}
