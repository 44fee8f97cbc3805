import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

// One trump to choose: its icon over a glow, and its name.
Item {
    id: tile

    // From the middle of the parent.
    property point place
    property alias suit: button.eSuit
    property alias key: caption.key
    readonly property alias button: button
    // Shown but not to be chosen: the star and its name darken and stay solid over the carpet.
    property bool locked: false

    x: (parent.width - width) / 2 + place.x
    y: (parent.height - height) / 2 + place.y
    width: 236
    height: width

    Item {
        id: graphic
        anchors.fill: parent

        // The disc moves out of the motif and pops first; the star and its suit fade in onto it a moment later.
        Plate { objectName: "Disc"; anchors { fill: parent; margins: 14 } radius: width / 2; color: Theme.nightDeep; shadow: 30 }
    }
    SelectEsuitButton {
        id: button
        objectName: "Trump" + eSuit
        width: tile.width
        height: width
        pressedScale: 0.9
        backgroundGraphic: graphic

        Picture {
            id: star
            objectName: "Star"
            anchors.fill: parent
            source: button.eSuit ? "tables/trump_" + button.eSuit : ""
            color: tile.locked ? "#6A7290" : "white"
        }
    }
    Pill {
        id: caption
        objectName: "TrumpName" + button.eSuit
        x: (tile.width - width) / 2
        y: tile.height - 26
        width: 210
        height: 58
        opacity: button.opacity
        borderColor: tile.locked ? Theme.muted.outline : Theme.goldLight
        borderBottomColor: tile.locked ? Theme.muted.lip : Theme.goldDeep
        label.size: 32
        label.opacity: tile.locked ? 0.55 : 1
    }
}
