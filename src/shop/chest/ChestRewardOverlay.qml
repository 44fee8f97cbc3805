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

            // A short screen shrinks the whole; a tall one gives its height to the chest, which grows, and open shares
            // what is left alike among the four gaps: above the message, under it, between the prizes and the chest,
            // and between the carpet and the button.
            readonly property real spare: height - 1480
            // Closed, the chest has the room that its prizes take once it is open: its carpet grows as far as the
            // screen's width lets it, the chest on it as far as the free height does, and what height is still left
            // draws the message and the hint closer, so that the three stand together in the middle. Only the opening
            // moves them gently: a screen that changes shape puts them in their places at once.
            property real closed: page.opened ? 0 : 1
            readonly property real openScale: Math.min(1 + spare / 2000, (width - 60) / carpet.width)
            // Its fringes stay inside the screen, which is wider than the stage by the frame's margins.
            readonly property real closedScale: Math.max(openScale, Math.min((width + 2 * Theme.margin - 40) / carpet.width,
                                                                            (freeHeight - 2 * air) / shownHeight))
            // Between the message and the hint where they stand when the chest is open.
            readonly property real freeTop: messageY + message.height
            readonly property real freeBottom: height - hintMargin - pill.height
            readonly property real freeHeight: freeBottom - freeTop
            readonly property real closedGrowth: Math.max(0, Math.min(mostGrowth,
                ((freeHeight - 2 * air) / closedScale - shownHeight) / growthHeight))
            readonly property real growth: closedGrowth * closed
            readonly property real carpetScale: openScale + (closedScale - openScale) * closed
            readonly property real leftOver: freeHeight - closedScale * (shownHeight + growthHeight * closedGrowth)
            readonly property real drawIn: closed * Math.max(0, leftOver / 2 - air) / 2
            readonly property real messageY: 10 + spare * (0.25 - 0.1 * closed)
            readonly property real hintMargin: 60
            readonly property real openY: 860 + spare * 0.75
            // The carpet's place that centres what is drawn of the chest and its carpet between the message and the hint.
            readonly property real closedY: (freeTop + freeBottom) / 2 - carpet.height / 2 + closedScale * shownCentre(closedGrowth)

            // What is drawn of a chest 620 wide and its carpet, below the air that the art keeps over the lid: its height,
            // the height that each unit of growth adds, and the middle's distance above the carpet's centre.
            readonly property real shownHeight: 573
            readonly property real growthHeight: 453
            function shownCentre(growth) { return 106 + 226 * growth }
            // The least room above and below the closed chest.
            readonly property real air: 110
            // Beyond this, the chest would hide its carpet.
            readonly property real mostGrowth: 0.35

            Behavior on closed { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }

            anchors.centerIn: parent
            width: parent.width
            height: Math.max(1480, Math.min(parent.height, 2000))
            scale: Math.min(1, parent.height / height)

            Picture { anchors.centerIn: spot; width: 1300; height: 1300; source: "common/glow"; color: Theme.turquoise; opacity: 0.6 }
            TurningRays { anchors.centerIn: spot; width: 1400; opacity: page.opened ? 0.9 : 0.3 }
            GoldText { id: message; objectName: "Message"; x: 70; y: stage.messageY + stage.drawIn; width: parent.width - 140; height: 80; size: 46; key: "Page/ChestReward/Message" }
            CarpetFigure {
                id: carpet

                objectName: "Carpet"
                anchors.horizontalCenter: parent.horizontalCenter
                y: stage.openY + (stage.closedY - stage.openY) * stage.closed
                scale: stage.carpetScale

                // Its foot stays where the carpet holds it, however large it grows.
                ChestFigure { id: chest; objectName: "Chest"; x: (carpet.width - width) / 2; y: 240 - width; width: 620 * (1 + stage.growth) }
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
                y: 150 + stage.spare * 0.5
                spacing: Theme.gap
                scale: Math.min(1, parent.width / Math.max(1, width))
                LayoutMirroring.enabled: Theme.rtl
            }
            CustomButton {
                id: open

                objectName: "Open"
                anchors { fill: parent; topMargin: message.y + message.height }
                visible: !page.opened
                pressedScale: 1

                Pill { id: pill; objectName: "OpenHint"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: stage.hintMargin + stage.drawIn } width: 800; height: 104; key: "Page/ChestReward/Open" }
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
