import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A lamp at the item's bottom centre whose beam sweeps upwards.
AnimatedSpotlight {
    implicitWidth: 420
    implicitHeight: 1100
    stage1Angle: -22
    stage2Angle: 22
    headTransform: head

    Picture { id: head; objectName: "Beam"; anchors.fill: parent; source: "ui/spotlight"; fillMode: Picture.Stretch; transformOrigin: Item.Bottom }
}
