import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

// A road that is driven in the reading direction, with the score on a plate before its start line, so that a car
// with no score stands at the start and the gaps between cars follow their scores.
CarMover {
    id: lane

    readonly property real travelled: progress * (road.width - rig.width - 20)

    objectName: "Lane"
    height: 84
    LayoutMirroring.enabled: Theme.rtl
    LayoutMirroring.childrenInherit: true

    Plate {
        id: road

        objectName: "Road"
        anchors { fill: parent; topMargin: 16; leftMargin: score.width + 8 }
        radius: 16
        color: "#0A0F2E"
        bottomColor: "#242B55"
        borderWidth: 3
        borderColor: "#55FFFFFF"
        inset: 12

        Row {
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            spacing: 24

            Repeater {
                model: Math.max(0, Math.floor((road.width - 40) / 56))

                Rectangle { width: 32; height: 5; color: "#66FFF8E7" }
            }
        }
        Picture {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 31
            height: 62
            source: "races/finish_line"
        }
        Rectangle {
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            width: lane.travelled + (lane.progress > 0 ? 40 : 0)
            height: 16
            radius: 8
            color: lane.mine ? Theme.gold : Theme.turquoise
        }
    }
    Plate {
        id: score

        anchors { left: parent.left; verticalCenter: road.verticalCenter }
        width: 100
        height: 48
        radius: 24
        color: Theme.ivory
        bottomColor: Theme.sand
        borderWidth: 3
        borderColor: lane.mine ? Theme.gold : Theme.turquoise

        Picture { anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } width: 34; height: 34; source: lane.suitPicture }
        CustomText {
            objectName: "Score"
            anchors { fill: parent; leftMargin: 44; rightMargin: 10 }
            size: 32
            color: Theme.ink
            overflowMode: CustomText.Ellipsis
            text: lane.score
        }
    }
    Picture {
        id: rig

        objectName: "Car"
        anchors { left: road.left; leftMargin: 8 + lane.travelled }
        width: 152
        height: 76
        mirrored: Theme.rtl
        source: lane.mine ? "races/car_mine" : "races/car_other"
    }
}
