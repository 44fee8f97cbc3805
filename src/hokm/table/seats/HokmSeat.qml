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
    // While a dialog borrows the widget to show the Hakem above its message, the seat keeps the player's face and
    // name, dimmed, until the widget comes home.
    Item {
        id: standIn
        objectName: "StandIn"
        anchors.fill: parent
        visible: widget.parent !== seat

        Plate { anchors { fill: parent; margins: -5 } radius: width / 2; color: Theme.nightLine; bottomColor: Theme.night; shadow: 14 }
        Picture { objectName: "Portrait"; anchors.fill: parent; source: widget.portraitImage.source; color: "#8E93AE"; grayscale: widget.hasLeft }
        Plate {
            x: (seat.width - width) / 2
            y: seat.height * 0.97
            width: widget.plate.width
            height: widget.plate.height
            shape: Plate.Cartouche
            radius: 24
            color: Theme.nightDeep
            bottomColor: "#060B28"
            borderWidth: 3
            borderColor: Theme.goldDeep
            shadow: 8

            CustomText {
                id: standInName
                objectName: "Name"
                anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                text: widget.nameText.text
                size: 32
                color: Theme.mist
                overflowMode: CustomText.Ellipsis
            }
            CustomText { anchors.fill: standInName; visible: standInName.text === ""; key: "Scene/Game/Nameless"; size: 32; color: Theme.mist }
        }
        SeatLeftMark { seat: seat; visible: widget.hasLeft }
    }
    Item { id: collect; x: seat.lean.x; y: seat.lean.y; width: seat.width; height: seat.height }
    SeatWidget { id: widget; width: seat.width; height: seat.height; collectPosition: collect }
    CustomButton { id: stats; objectName: "Stats"; anchors.fill: parent; enabled: seat.isTeamMate }
}
