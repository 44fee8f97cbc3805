import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

InGameLiveOpsCounter {
    objectName: "RaceCounter"
    anchors.fill: parent
    animator: point

    // The flag's wave ends 70 up and 70 to the left, in the middle of the counter's place.
    InGameRaceOpsAnimator {
        id: point

        x: parent.width / 2 + 70
        y: parent.height / 2 + 70
        visible: false
        mark: suit
        nova: flash
        powerUps: [gathering, stars]
        animatedCar: car
        flag: banner
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Picture {
            id: flash

            anchors.centerIn: parent
            width: 420
            height: 420
            visible: false
            source: "common/rays"
            color: Theme.goldLight

            ParallelAnimation {
                running: flash.visible

                NumberAnimation { target: flash; property: "scale"; from: 0.4; to: 1.1; duration: 700; easing.type: Easing.OutCubic }
                NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: 700; easing.type: Easing.InQuad }
            }
        }
        Particles { id: gathering; anchors.centerIn: parent; width: 320; height: 320; fromRim: true; burst: 22; speed: -380; life: 0.5; size: 44 }
        Picture { id: suit; objectName: "Mark"; anchors.centerIn: parent; width: 190; height: 190; source: "races/mark_spades" }
        Particles { id: stars; anchors.centerIn: parent; shape: Particles.Star; burst: 10; speed: 420 }
        Item {
            id: banner

            objectName: "Flag"
            anchors.centerIn: parent
            width: 170
            height: 110
            // In Persian the car drives in from the right towards the flag, as it races on the track.
            transform: Scale { origin.x: banner.width / 2; xScale: Theme.rtl ? -1 : 1 }

            Picture { x: 62; y: -14; width: 112; height: 112; source: "races/flag"; detail: 2 }
            Picture {
                id: car

                y: 40
                width: 140
                height: 70
                source: "races/car_mine"
                detail: 2

                NumberAnimation on x { running: car.visible; from: -80; to: 0; duration: 700; easing.type: Easing.OutBack }
            }
        }
    }
}
