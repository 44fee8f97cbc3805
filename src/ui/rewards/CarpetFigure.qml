import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// What is put inside it rides on the carpet.
CarpetView {
    id: carpet

    default property alias riders: body.data
    readonly property Item body: Item {
        id: body

        parent: carpet
        width: carpet.width
        height: carpet.height

        // A taller carpet is a longer one, seen from a little higher.
        Picture { anchors.fill: parent; source: "ui/flying_carpet"; fillMode: Picture.Stretch }
    }
    readonly property Animation intro: ParallelAnimation {
        running: carpet.animation === "intro"
        alwaysRunToEnd: true

        NumberAnimation { target: body; property: "x"; from: 1200; to: 0; duration: 880; easing.type: Easing.OutCubic }
        NumberAnimation { target: body; property: "y"; from: -700; to: 0; duration: 880; easing.type: Easing.OutBack }
        NumberAnimation { target: body; property: "rotation"; from: -24; to: 0; duration: 880; easing.type: Easing.OutBack }
        NumberAnimation { target: body; property: "scale"; from: 0.3; to: 1; duration: 880; easing.type: Easing.OutQuad }
    }
    readonly property Animation idle: SequentialAnimation {
        running: carpet.visible && carpet.animation === "idle"
        loops: Animation.Infinite

        NumberAnimation { target: body; property: "y"; to: -22; duration: 1300; easing.type: Easing.InOutSine }
        NumberAnimation { target: body; property: "y"; to: 0; duration: 1300; easing.type: Easing.InOutSine }
    }

    implicitWidth: 900
    implicitHeight: 360
}
