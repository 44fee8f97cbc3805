import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The mark of a player who has left the match, laid across the lower half of a seat's portrait.
Plate {
    id: mark

    // The seat whose portrait the mark lies across.
    required property Item seat

    objectName: "LeftMark"
    x: (seat.width - width) / 2
    y: seat.height * 0.66 - height / 2
    width: Math.max(seat.width * 0.9, marks.implicitWidth + 44)
    height: 50
    radius: height / 2
    color: Theme.red.top
    bottomColor: Theme.red.bottom
    borderWidth: 3
    borderColor: Theme.goldLight
    borderBottomColor: Theme.goldDeep
    shadow: 10

    Row {
        id: marks
        anchors.centerIn: parent
        spacing: 8
        LayoutMirroring.enabled: Theme.rtl

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 30; height: 30; source: "icons/exit"; color: Theme.ivory }
        CustomText { anchors.verticalCenter: parent.verticalCenter; key: "Scene/Game/SeatLeft"; size: Theme.textTiny; color: Theme.ivory }
    }
}
