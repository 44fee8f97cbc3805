import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The night-blue tilework behind a whole screen. It swallows taps, so nothing beneath a page can be reached.
Item {
    anchors.fill: parent

    MouseArea { anchors.fill: parent }
    Plate { anchors.fill: parent; anchors.margins: -2; color: Theme.night; bottomColor: Theme.nightDeep }
    Picture { anchors.fill: parent; source: "common/tile"; fillMode: Picture.Tile; tileSize: 216 }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -parent.height * 0.1
        width: parent.width
        height: parent.height * 0.7
        source: "common/glow"
        fillMode: Picture.Stretch
        flat: true
        color: Qt.alpha(Theme.turquoise, 0.14)
    }
    Plate {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: -2 }
        height: parent.height * 0.45
        color: Qt.alpha(Theme.nightDeep, 0)
        bottomColor: Qt.alpha(Theme.nightDeep, 0.85)
    }
}
