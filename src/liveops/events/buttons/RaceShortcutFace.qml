import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

// Every look of a race's button. Its component shows the section and the caption that apply.
CustomButton {
    id: face

    property var tone: Theme.teal
    // The race's own picture on the badge.
    property string emblem: "races/emblem"
    readonly property alias normal: normal
    readonly property alias grayed: grayed
    readonly property alias start: start
    readonly property alias searching: searching
    readonly property alias timer: timer
    readonly property alias rejoinTimer: rejoinTimer
    readonly property alias hit: hit

    component Caption: Pill {
        y: 144
        width: 170
        height: 52
        visible: false
        inset: 0
        borderColor: Theme.goldDeep
        borderBottomColor: Theme.goldDeep
        label.size: Theme.textTiny
    }

    width: 170
    height: 196

    Item {
        id: normal

        StarBadge { x: 7; width: 156; tone: face.tone }
        RaceOpsHitAnimator {
            id: hit

            x: 7
            width: 156
            height: 156
            staticPart: still
            dynamicPart: waving
            flag: flags
            glow: light
            starParticles: stars
            starDebrisParticles: debris

            Picture { id: light; objectName: "HitGlow"; anchors.fill: parent; visible: false; source: "common/glow" }
            Item {
                id: flags

                anchors { fill: parent; margins: 14 }

                Picture { id: still; anchors.fill: parent; source: face.emblem }
                Picture {
                    id: waving

                    anchors.fill: parent
                    source: face.emblem

                    SequentialAnimation on rotation {
                        running: waving.visible
                        loops: 2
                        alwaysRunToEnd: true

                        NumberAnimation { to: 7; duration: 140 }
                        NumberAnimation { to: -7; duration: 280 }
                        NumberAnimation { to: 0; duration: 140 }
                    }
                }
            }
            Particles { id: stars; anchors.centerIn: parent; shape: Particles.Star; burst: 6; speed: 420; life: 0.7 }
            Particles { id: debris; anchors.centerIn: parent; burst: 12; size: 30; speed: 520; life: 0.6 }
        }
        Caption {
            id: start

            objectName: "Start"
            key: "LiveOps/LiveOpsButtonRace"
        }
        Caption {
            id: searching

            objectName: "Searching"

            LoadingDots { anchors.centerIn: parent; height: 26 }
        }
        Caption { id: timer; objectName: "Timer" }
    }
    Item {
        id: grayed

        visible: false

        StarBadge { x: 7; width: 156; tone: Theme.muted }
        Picture { x: 21; y: 14; width: 128; height: 128; source: face.emblem; grayscale: true }
        Caption { id: rejoinTimer; objectName: "RejoinTimer"; label.color: Theme.mist }
    }
}
