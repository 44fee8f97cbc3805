import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Table

// A player's portrait with the count of the sets that they have caught.
IntroSeat {
    id: figure

    readonly property alias widget: widget
    readonly property alias score: score
    // Where the count lies, from the portrait's centre.
    property point scoreOffset: Qt.point(0, 176)

    anchors.fill: parent
    namePlate: widget.plate
    // Unseen until its intro, and its hand with it: a hand dealt before the table has come in shows nothing.
    opacity: 0

    SeatWidget { id: widget; anchors.fill: parent }
    Plate {
        anchors { centerIn: parent; horizontalCenterOffset: figure.scoreOffset.x; verticalCenterOffset: figure.scoreOffset.y }
        width: 156
        height: 68
        radius: height / 2
        color: Theme.ivory
        bottomColor: Theme.sand
        borderWidth: 4
        borderColor: Theme.goldLight
        borderBottomColor: Theme.goldDeep
        shadow: 12
        // The fish leads, on the right in Persian.
        LayoutMirroring.enabled: Theme.rtl
        LayoutMirroring.childrenInherit: true

        Picture { anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter } width: 76; height: 76; source: "gofish/fish" }
        CustomText {
            id: score

            objectName: "Score"
            anchors { fill: parent; leftMargin: 80; rightMargin: 16 }
            text: "0"
            size: Theme.textLarge
            color: Theme.ink
        }
    }
}
