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
            // What the free height holds past the smallest chest on its carpet, in the carpet's units: it goes first to
            // the chest, which grows on its carpet as far as it can without hiding it. What a taller screen has past a
            // phone's then goes to the carpet, which lengthens towards the player, the chest standing as far from its
            // middle as before, and then, the carpet's front now showing in front of it, to the chest again.
            readonly property real closedRoom: Math.max(0, (freeHeight - 2 * air) / closedScale - shownHeight)
            readonly property real firstGrowth: Math.min(mostGrowth, closedRoom / growthHeight)
            readonly property real tallRoom: Math.max(0, closedRoom - firstGrowth * growthHeight - phoneRoom / closedScale)
            readonly property real lengthening: Math.min(mostLength - 1, tallRoom / lengthHeight)
            readonly property real closedGrowth: firstGrowth + Math.min(mostLongGrowth,
                (tallRoom - lengthening * lengthHeight) / growthHeight)
            readonly property real closedLength: 1 + lengthening
            readonly property real growth: closedGrowth * closed
            readonly property real carpetScale: openScale + (closedScale - openScale) * closed
            readonly property real length: 1 + (closedLength - 1) * closed
            readonly property real leftOver: freeHeight - closedScale * (shownHeight + growthHeight * closedGrowth
                                                                         + lengthHeight * (closedLength - 1))
            readonly property real drawIn: closed * Math.max(0, leftOver / 2 - air) / 2
            readonly property real messageY: 10 + spare * (0.25 - 0.1 * closed)
            readonly property real hintMargin: 60
            readonly property real openY: 860 + spare * 0.75
            // The carpet's place that centres what is drawn of the chest and its carpet between the message and the hint.
            readonly property real closedY: (freeTop + freeBottom) / 2 - carpetHeight * closedLength / 2
                                            + closedScale * shownCentre(closedGrowth, closedLength)

            // What is drawn of a chest 620 wide and its carpet, from the top of the lid to the carpet's front: its height,
            // the height that each unit of the chest's growth and of the carpet's length adds, and the middle's
            // distance above the carpet's centre. The chest's foot stands 60 in front of the carpet's middle, the lid's
            // top 0.756 of the chest's width above its foot, and the carpet's front 118 times its length below its
            // middle.
            readonly property real carpetHeight: 360
            readonly property real chestFoot: 60
            readonly property real lidHeight: 0.756 * 620
            readonly property real lengthHeight: 118
            readonly property real shownHeight: lengthHeight - chestFoot + lidHeight
            readonly property real growthHeight: lidHeight
            function shownCentre(growth, length) { return (lidHeight * (1 + growth) - lengthHeight * length - chestFoot) / 2 }
            // The least room above and below the closed chest, and what a phone has past it once its chest has grown,
            // which the carpet keeps as it is.
            readonly property real air: 110
            readonly property real phoneRoom: 100
            // Beyond these, the chest would hide its carpet, a longer carpet would seem seen from straight above, and the
            // chest would cover the longest carpet's sides.
            readonly property real mostGrowth: 0.35
            readonly property real mostLength: 2.4
            readonly property real mostLongGrowth: 0.25

            Behavior on closed { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }

            anchors.centerIn: parent
            width: parent.width
            height: Math.max(1480, Math.min(parent.height, 2000))
            scale: Math.min(1, parent.height / height)

            Picture { anchors.centerIn: spot; width: 1300; height: 1300; source: "common/glow"; color: Theme.turquoise; opacity: 0.6 }
            // Closed, the rays reach from the message to the hint, however tall the screen.
            TurningRays { objectName: "Rays"; anchors.centerIn: spot; width: Math.max(1400, 1.3 * stage.freeHeight); opacity: page.opened ? 0.9 : 0.55 }
            GoldText { id: message; objectName: "Message"; x: 70; y: stage.messageY + stage.drawIn; width: parent.width - 140; height: 80; size: 46; key: "Page/ChestReward/Message" }
            CarpetFigure {
                id: carpet

                objectName: "Carpet"
                anchors.horizontalCenter: parent.horizontalCenter
                y: stage.openY + (stage.closedY - stage.openY) * stage.closed
                height: stage.carpetHeight * stage.length
                scale: stage.carpetScale

                // Its foot stays where the carpet holds it, however large it grows.
                ChestFigure {
                    id: chest
                    objectName: "Chest"
                    x: (carpet.width - width) / 2
                    y: carpet.height / 2 + stage.chestFoot - width
                    width: 620 * (1 + stage.growth)
                }
            }
            Item {
                id: spot

                x: parent.width / 2
                y: carpet.y + carpet.height / 2 - 240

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
