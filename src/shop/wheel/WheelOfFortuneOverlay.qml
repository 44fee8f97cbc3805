import QtQuick
import Kesharo.Localization
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

WOFOverlayPage {
    objectName: "WheelOverlay"
    wheelOfFortuneObject: wheel
    spinButton: spin
    onIndicatorMoved: wheel.flickPointer()
    onStopped: prize => {
        won.text = "+" + Language.grouped(prize)
        won.visible = true
        confetti.Play()
    }

    OverlayFrame {
        titleKey: "Page/Wheel/Title"

        Item {
            id: stage

            // The line, the wheel on its stand and the button are one block, as close as on a phone: a short screen
            // shrinks it, and on a tall one, with the footer or without it, it stands in the middle of the room.
            anchors.centerIn: parent
            width: parent.width
            height: 1480
            scale: Math.min(1, parent.height / height)

            Picture { anchors.centerIn: wheel; width: 1500; height: 1500; source: "common/rays"; color: Theme.gold; opacity: 0.45 }
            GoldText { objectName: "Hint"; width: parent.width; height: 70; size: Theme.textLarge; key: "Page/Wheel/Hint" }
            FortuneWheel { id: wheel; anchors.horizontalCenter: parent.horizontalCenter; y: 110; width: 980 }
            GameButton {
                id: spin

                objectName: "Spin"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 600
                height: 160
                tone: Theme.golden
                key: "Page/Wheel/Spin"
                visible: !won.visible
                // Open again for the next spin: the last prize goes.
                onInteractableChanged: if (interactable) won.visible = false
            }
            // Where the button stood, the coins that the stop has won.
            Pill {
                id: won

                objectName: "Won"
                anchors.centerIn: spin
                width: 480
                height: 150
                visible: false
                icon: "common/coin"
                borderWidth: 5
                borderColor: Theme.goldLight
                borderBottomColor: Theme.goldDeep
                label.color: Theme.goldLight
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
