import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

// Hours, minutes and seconds in one capsule, read as a clock from left to right in both languages, like the other
// timers of the home page.
RewardCountdown {
    id: countdown

    objectName: "Countdown"

    Plate {
        anchors.fill: parent
        visible: !countdown.ready
        radius: height / 2
        color: Theme.nightDeep
        bottomColor: Theme.night
        borderWidth: 3
        borderColor: Theme.goldDeep

        CustomText {
            objectName: "Clock"
            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
            size: Math.round(parent.height * 0.5)
            text: countdown.hours + ":" + countdown.minutes + ":" + countdown.seconds
        }
    }
}
