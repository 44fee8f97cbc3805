import QtQuick
import Kesharo.Platform
import Kesharo.Ui

StarInRateUs {
    id: star

    implicitWidth: 140
    implicitHeight: width + 50
    starFill: fill
    starIndexText: number

    Plate {
        width: star.width
        height: width
        shape: Plate.Star
        color: "#E6D3A3"
        bottomColor: "#F6EACB"
        borderWidth: 5
        borderColor: Theme.sandLine
    }
    Picture { id: fill; x: -4; y: -4; width: star.width + 8; height: width; visible: false; source: "common/star" }
    CustomText { id: number; y: star.width; width: star.width; height: 50; size: Theme.textSmall; color: Theme.inkSoft }
}
