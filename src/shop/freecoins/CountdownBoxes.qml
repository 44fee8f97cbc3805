import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

// Hours, minutes and seconds, each in a box, from left to right in both languages.
RewardCountdown {
    id: countdown

    component Box: Plate {
        property alias text: digits.text

        radius: height * 0.24
        color: Theme.nightDeep
        bottomColor: Theme.night
        borderWidth: 3
        borderColor: Theme.goldDeep

        CustomText { id: digits; anchors.fill: parent; size: Math.round(parent.height * 0.56); color: Theme.goldLight }
    }

    readonly property real boxWidth: (width - 2 * boxes.spacing) / 3

    objectName: "Countdown"

    Row {
        id: boxes

        visible: !countdown.ready
        spacing: countdown.width * 0.02
        LayoutMirroring.enabled: false

        Box { width: countdown.boxWidth; height: countdown.height; text: countdown.hours }
        Box { width: countdown.boxWidth; height: countdown.height; text: countdown.minutes }
        Box { width: countdown.boxWidth; height: countdown.height; text: countdown.seconds }
    }
}
