import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

WheelOfFortuneObject {
    id: fortune

    function flickPointer() { flick.restart() }

    height: width
    wheel: face
    // A stop well inside its slice, so that the pointer's tip never seems to rest on the seam with a neighbour.
    minimumAngleFromEdges: 12

    Picture { objectName: "Stand"; anchors.horizontalCenter: parent.horizontalCenter; y: fortune.height * 0.62; width: fortune.width * 0.64; height: width; source: "rewards/wheel_stand" }
    WheelFace { id: face; objectName: "Slices"; anchors.centerIn: parent; width: fortune.width * 0.82; prizes: fortune.prizes }
    Picture { anchors.fill: parent; source: "rewards/wheel_rim" }
    MarqueeLights { anchors.centerIn: parent; width: fortune.width * 350 / 404; lampSize: 30 }
    Picture { anchors.centerIn: parent; width: fortune.width * 0.22; height: width; source: "rewards/wheel_hub" }
    Picture { id: pointer; objectName: "Pointer"; anchors.horizontalCenter: parent.horizontalCenter; y: -26; width: 170; height: 170; source: "rewards/wheel_pointer" }
    NumberAnimation { id: flick; target: pointer; property: "rotation"; from: 20; to: 0; duration: 220; easing.type: Easing.OutBack }
}
