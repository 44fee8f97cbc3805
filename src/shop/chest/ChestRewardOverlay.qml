import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Table
import Kesharo.Ui

ChestRewardOverlayPage {
    id: page

    objectName: "ChestOverlay"
    chest: chest
    carpet: carpet
    prizeViewParent: prizes
    prizeItemTemplate: PrizeItem { objectName: "Prize"; width: 250 }
    claimButton: claim
    clickToOpenChestButton: open
    headings: [frame.ribbon, message]
    introParticle: trail
    glowParticle: shine

    OverlayFrame {
        id: frame

        titleKey: "Page/ChestReward/Title"
        ribbon.width: 610

        Item {
            id: stage

            // A short screen shrinks the whole; a tall one gives its height to the chest, which grows, and to the gaps
            // between the message, the prizes and the button.
            readonly property real spare: height - 1480
            // Closed, the chest stands higher, in the room that its prizes take once it is open. Only the opening moves
            // it gently: a screen that changes shape puts it in its place at once.
            property real lift: page.opened ? 0 : 240

            Behavior on lift { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }

            anchors.centerIn: parent
            width: parent.width
            height: Math.max(1480, Math.min(parent.height, 2000))
            scale: Math.min(1, parent.height / height)

            Picture { anchors.centerIn: spot; width: 1300; height: 1300; source: "common/glow"; color: Theme.turquoise; opacity: 0.6 }
            TurningRays { anchors.centerIn: spot; width: 1400; opacity: page.opened ? 0.9 : 0.3 }
            GoldText { id: message; x: 70; y: 10 + stage.spare * 0.15; width: parent.width - 140; height: 80; size: 46; key: "Page/ChestReward/Message" }
            CarpetFigure {
                id: carpet

                anchors.horizontalCenter: parent.horizontalCenter
                y: 860 + stage.spare * 0.6 - stage.lift
                // Its fringes stay inside the screen.
                scale: Math.min(1 + stage.spare / 2000, (stage.width - 60) / width)

                ChestFigure { id: chest; objectName: "Chest"; x: (carpet.width - width) / 2; y: -380; width: 620 }
            }
            Item {
                id: spot

                x: parent.width / 2
                y: carpet.y - 60

                ParticleCollection {
                    id: trail

                    Particles { x: -400; y: -300; width: 800; height: 700; burst: 36; speed: 160; life: 1.8 }
                }
                ParticleCollection {
                    id: shine

                    Particles { x: -120; width: 240; burst: 16; picture: "common/coin"; size: 76; endScale: 0.9; speed: 1300; spread: 70; gravity: 1700; life: 1.4 }
                    Particles { x: -160; width: 320; rate: 14; speed: 520; spread: 80; life: 1.6 }
                }
            }
            Row {
                id: prizes

                anchors.horizontalCenter: parent.horizontalCenter
                y: 150 + stage.spare * 0.3
                spacing: Theme.gap
                scale: Math.min(1, parent.width / Math.max(1, width))
                LayoutMirroring.enabled: Theme.rtl
            }
            CustomButton {
                id: open

                objectName: "Open"
                anchors { fill: parent; topMargin: 300 + stage.spare * 0.3 }
                visible: !page.opened
                pressedScale: 1

                Pill { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 } width: 800; height: 104; key: "Page/ChestReward/Open" }
            }
            GameButton {
                id: claim

                objectName: "Claim"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                width: 560
                height: 156
                visible: page.opened
                tone: Theme.golden
                key: "Claim"
            }
        }
    }
}
