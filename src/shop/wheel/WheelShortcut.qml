import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

WOFDisplayer {
    id: button

    objectName: "WheelButton"
    width: 170
    height: 196
    countdown: boxes

    // Drawn large and shrunk, so that its numbers keep their shape.
    Item {
        x: (button.width - width) / 2
        y: 78 - height / 2
        width: 312
        height: width
        scale: 0.5

        WheelFace { anchors.centerIn: parent; width: parent.width * 0.82; prizes: button.prizes }
        Picture { anchors.fill: parent; source: "rewards/wheel_rim" }
        Picture { anchors.centerIn: parent; width: 76; height: 76; source: "rewards/wheel_hub" }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -14; width: 72; height: 72; source: "rewards/wheel_pointer" }
    }
    ShortcutFace { objectName: "Ready"; visible: boxes.ready; badge.visible: false; label.key: "Page/Wheel/Spin" }
    CountdownBoxes { id: boxes; anchors.bottom: parent.bottom; width: button.width; height: 52 }
    NoticeDot { x: 122; width: 44; visible: boxes.ready }
}
