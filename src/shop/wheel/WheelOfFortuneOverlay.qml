import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

WOFOverlayPage {
    objectName: "WheelOverlay"
    wheelOfFortuneObject: wheel
    spinButton: spin
    onIndicatorMoved: wheel.flickPointer()
    onStopped: confetti.Play()

    OverlayFrame {
        titleKey: "Page/Wheel/Title"

        Item {
            anchors.centerIn: parent
            width: parent.width
            height: 1480
            scale: Math.min(1, parent.height / height)

            Picture { anchors.centerIn: wheel; width: 1500; height: 1500; source: "common/rays"; color: Theme.gold; opacity: 0.45 }
            GoldText { width: parent.width; height: 70; size: Theme.textLarge; key: "Page/Wheel/Hint" }
            FortuneWheel { id: wheel; anchors.horizontalCenter: parent.horizontalCenter; y: 110; width: 980 }
            GameButton {
                id: spin

                objectName: "Spin"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 600
                height: 160
                tone: Theme.golden
                key: "Page/Wheel/Spin"
            }
            Particles {
                id: confetti

                x: parent.width / 2
                y: wheel.y + 160
                shape: Particles.Confetti
                colors: [Theme.gold, Theme.turquoise, Theme.rubyLight, Theme.ivory]
                burst: 60
                speed: 1000
                gravity: 1100
                spin: 360
                life: 1.6
            }
        }
    }
}
