import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

// A seat, centred on `place` of its parent.
PlayerController {
    id: seat

    property point place
    // How far the player leans towards the board to take a trick.
    property point lean

    x: parent.width / 2 + place.x - width / 2
    y: parent.height / 2 + place.y - height / 2
    width: 150
    height: width
    playerInfo: widget
    namePlate: widget.plate
    showStatButton: stats

    // A cushion, which sets the player off from the carpet's busy border.
    Plate {
        anchors { fill: parent; margins: -31 }
        radius: width / 2
        color: Theme.night
        bottomColor: "#060B28"
        borderWidth: 3
        borderColor: Theme.goldLight
        borderBottomColor: Theme.goldDeep
        shadow: 20

        Picture { anchors { fill: parent; margins: 36 } source: "common/medallion"; opacity: 0.5 }
    }
    Item { id: collect; x: seat.lean.x; y: seat.lean.y; width: seat.width; height: seat.height }
    SeatWidget { id: widget; width: seat.width; height: seat.height; collectPosition: collect }
    CustomButton { id: stats; objectName: "Stats"; anchors.fill: parent; enabled: seat.isTeamMate }
}
