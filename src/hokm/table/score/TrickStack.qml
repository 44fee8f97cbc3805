import QtQuick
import Kesharo.Hokm
import Kesharo.Platform

TrickIcon {
    objectName: "Trick"
    width: 50
    height: 70

    Plate { anchors { fill: parent; margins: 1 } radius: 5; color: shadowColor; shadow: 5 }
    Picture { anchors.fill: parent; source: "cards/cardpack_0/back"; detail: 1.2 }
}
