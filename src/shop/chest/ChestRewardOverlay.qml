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

            // One chest, at one size and place, closed and open: the lid opens where the player tapped it, and the
            // prizes come out into the band above it. From the top: the message, the prizes' band, the chest on its
            // carpet, and the button (or, closed, the hint in its place). A short screen shrinks the whole. The chest
            // and carpet take what height there is: the carpet as wide as the screen lets it, the chest on it as
            // large as the height allows; what a taller screen has past that goes first to the chest, which grows on
            // its carpet as far as it can without hiding it, then to the carpet, which lengthens towards the player,
            // the chest standing as far from its middle as before, and then, the carpet's front now showing in front
            // of it, to the chest again. What is still left is shared alike by the four gaps. Closed, the message
            // stands lower, in the middle of the band that the prizes take once the chest is open, and under it the
            // light of what is inside leaks from the lid: a golden glow up to the message, and glints that rise in it.
            property real closed: page.opened ? 0 : 1
            readonly property real gap: 40
            readonly property real messageTop: 10
            readonly property real prizesHeight: 290
            readonly property real claimMargin: 30
            // Between the message and the button, less the prizes' band and the least gaps.
            readonly property real freeHeight: height - messageTop - message.height - prizesHeight - claimMargin
                                               - claim.height - 3 * gap
            // Its fringes stay inside the screen, which is wider than the stage by the frame's margins.
            readonly property real carpetScale: Math.min((width + 2 * Theme.margin - 40) / carpet.width,
                                                         freeHeight / shownHeight)
            readonly property real room: Math.max(0, freeHeight / carpetScale - shownHeight)
            readonly property real firstGrowth: Math.min(mostGrowth, room / growthHeight)
            readonly property real lengthening: Math.min(mostLength - 1, (room - firstGrowth * growthHeight) / lengthHeight)
            readonly property real growth: firstGrowth + Math.min(mostLongGrowth,
                (room - firstGrowth * growthHeight - lengthening * lengthHeight) / growthHeight)
            readonly property real length: 1 + lengthening
            readonly property real leftOver: Math.max(0, freeHeight - carpetScale * (shownHeight + growthHeight * growth
                                                                                     + lengthHeight * lengthening))
            readonly property real share: leftOver / 4
            readonly property real messageY: messageTop + share
            readonly property real prizesY: messageY + message.height + gap + share
            readonly property real lidTop: prizesY + prizesHeight + gap + share
            // The carpet's place that puts the top of the open lid at `lidTop`.
            readonly property real carpetY: lidTop + carpetScale * shownHeightOf(growth, length) / 2
                                            + carpetScale * shownCentre(growth, length) - carpetHeight * length / 2
            readonly property real closedMessageY: messageY + (prizesHeight + gap + share) / 2
            // The closed lid's top, which its picture draws a quarter of its height under the picture's top, an eighth
            // lower than the open one's.
            readonly property real closedLidTop: lidTop + carpetScale * 620 * (1 + growth) * 0.125
            readonly property real closedMessageBottom: closedMessageY + message.height

            // What is drawn of a chest 620 wide and its carpet, from the top of the open lid to the carpet's front: its
            // height, the height that each unit of the chest's growth and of the carpet's length adds, and the middle's
            // distance above the carpet's centre. The chest's foot stands 60 in front of the carpet's middle, the open
            // lid's top 0.881 of the chest's width above its foot, and the carpet's front 118 times its length below
            // its middle.
            readonly property real carpetHeight: 360
            readonly property real chestFoot: 60
            readonly property real lidHeight: 0.881 * 620
            readonly property real lengthHeight: 118
            readonly property real shownHeight: lengthHeight - chestFoot + lidHeight
            readonly property real growthHeight: lidHeight
            function shownHeightOf(growth, length) { return shownHeight + growthHeight * growth + lengthHeight * (length - 1) }
            function shownCentre(growth, length) { return (lidHeight * (1 + growth) - lengthHeight * length - chestFoot) / 2 }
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
            // The rays reach from the message to the button, however tall the screen.
            TurningRays { objectName: "Rays"; anchors.centerIn: spot; width: Math.max(1400, 1.3 * stage.height); opacity: page.opened ? 0.9 : 0.55 }
            // A halo over the band, its light strongest over its middle half, which reaches from the lid to the message.
            Picture {
                objectName: "Peek"
                anchors.horizontalCenter: parent.horizontalCenter
                y: (stage.closedMessageBottom + stage.closedLidTop - height) / 2
                width: 1150
                height: Math.max(700, 2.3 * (stage.closedLidTop - stage.closedMessageBottom))
                source: "common/glow"
                color: Theme.gold
                opacity: 0.85 * stage.closed
                visible: opacity > 0
            }
            Particles {
                objectName: "Glints"
                anchors.horizontalCenter: parent.horizontalCenter
                // Born from behind the lid to a little under the message, they rise only so far as not to reach it.
                y: stage.closedMessageBottom + 120
                width: 620
                height: Math.max(0, stage.closedLidTop + 50 - y)
                opacity: stage.closed
                visible: opacity > 0
                autoPlay: true
                shape: Particles.Sparkle
                colors: [Theme.goldLight, Theme.ivory, Theme.gold]
                rate: 16
                life: 1.7
                size: 64
                endScale: 0.3
                speed: 60
                spread: 50
                drag: 0
            }
            GoldText { id: message; objectName: "Message"; x: 70; y: stage.messageY + (stage.closedMessageY - stage.messageY) * stage.closed; width: parent.width - 140; height: 80; size: 46; key: "Page/ChestReward/Message" }
            CarpetFigure {
                id: carpet

                objectName: "Carpet"
                anchors.horizontalCenter: parent.horizontalCenter
                y: stage.carpetY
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
                y: stage.prizesY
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

                Pill { id: pill; objectName: "OpenHint"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: stage.claimMargin + (claim.height - height) / 2 } width: 800; height: 104; key: "Page/ChestReward/Open" }
            }
            GameButton {
                id: claim

                objectName: "Claim"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: stage.claimMargin }
                width: 560
                height: 156
                visible: page.opened
                tone: Theme.golden
                key: "Claim"
            }
        }
    }
}
