import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The picture at the head of a dialog about a code, in an arch.
Plate {
    property alias source: picture.source

    anchors.horizontalCenter: parent.horizontalCenter
    width: 520
    height: 350
    shape: Plate.Arch
    radius: Theme.radius
    color: Theme.blue.top
    bottomColor: Theme.nightDeep
    borderWidth: 6
    borderColor: Theme.gold
    borderBottomColor: Theme.goldDeep

    Picture { anchors.centerIn: picture; width: 320; height: 320; source: "common/rays"; color: Theme.gold }
    Picture { id: picture; anchors { fill: parent; margins: 14; topMargin: 46 } }
}
