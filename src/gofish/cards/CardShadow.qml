import QtQuick
import Kesharo.Platform

// The soft edge that parts a card from the one beneath it.
Picture {
    anchors { fill: parent; margins: -14 }
    source: "gofish/card_shadow"
    fillMode: Picture.Stretch
}
