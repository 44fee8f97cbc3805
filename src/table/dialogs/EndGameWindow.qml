import QtQuick
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

EndGameDialog {
    id: dialog

    // What comes in as the frame grows: faint while the frame is still short of the heading and the button, whole as
    // it reaches its height.
    component Trimming: Item {
        property bool shown
        width: parent.width
        opacity: shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InQuad } }
    }
    component Separator: Rectangle { x: 36; width: parent.width - 72; height: 2; color: Theme.nightLine }

    objectName: "EndGameDialog"
    rewardsTitle: heading
    coinInfo: coins
    trophyInfo: trophies
    xpInfo: xp
    chipInfo: chips
    titleRewardViews: [first, second, third]
    endgameAnimator: panel

    DialogBlackShade { showingAlphaValue: 0.72 }
    EndgameAnimator {
        id: panel
        anchors.centerIn: parent
        width: Theme.dialogWidth
        height: column.y + column.height + 72
        panelFrame: frame
        popRewards: [coins, trophies, xp, chips]
        ribbon: ribbon
        subRibbon: subRibbon
        bonusPreview: preview
        titleRewardsBox: feats
        LayoutMirroring.enabled: Theme.rtl
        LayoutMirroring.childrenInherit: true

        Rectangle { id: shadow; objectName: "BonusShade"; anchors.centerIn: parent; width: dialog.width; height: dialog.height; visible: false; color: "#A0010210" }
        Trimming {
            shown: panel.opened
            height: 400

            TurningRays { anchors.centerIn: parent; width: 1000; visible: dialog.isWin }
            // Two lamps below the emblem sweep the night above it.
            StageLight {
                objectName: "Spotlight"
                x: parent.width / 2 - width / 2 - 340
                y: parent.height - height + 60
                width: 300
                height: 900
                visible: dialog.isWin
                stage1Angle: -34
                stage2Angle: 4
                initialWaitTime: 0.2
            }
            StageLight {
                objectName: "Spotlight"
                x: parent.width / 2 - width / 2 + 340
                y: parent.height - height + 60
                width: 300
                height: 900
                visible: dialog.isWin
                stage1Angle: 34
                stage2Angle: -4
                initialWaitTime: 0.6
            }
            Picture {
                id: emblem
                objectName: "ResultEmblem"
                anchors.horizontalCenter: parent.horizontalCenter
                source: "seats/emblem_" + (dialog.isWin ? "win" : "lose") + (dialog.isGoFish ? "_sea" : "")
                color: bouncer.visible ? "transparent" : "white"
                scale: panel.opened ? 1 : 0.4
                transformOrigin: Item.Bottom
                Behavior on scale { NumberAnimation { duration: 360; easing.type: Easing.OutBack } }

                // A won emblem swells gently once it has landed.
                SpriteBouncer {
                    id: bouncer
                    objectName: "SwellingEmblem"
                    anchors.fill: parent
                    visible: dialog.isWin && panel.opened
                    bouncedScale: 1.06
                    duration: 0.9

                    Picture { anchors.fill: parent; source: emblem.source }
                }
            }
        }
        // It unfolds downwards from under the ribbon, which it never leaves hanging over a bare gap.
        Panel { id: frame; objectName: "PanelFrame"; anchors { fill: parent; topMargin: ribbon.y + ribbon.height / 2 } transformOrigin: Item.Top }
        Ribbon {
            id: ribbon
            objectName: "Result"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 310
            width: 760
            height: 150
            tone: dialog.isWin ? Theme.red : Theme.blue
            key: dialog.isWin ? "Dialog/EndGame/WinTitle" : "Dialog/EndGame/LoseTitle"
        }
        Column {
            id: column
            x: 68
            y: ribbon.y + ribbon.height + 24
            width: parent.width - 136
            spacing: 28

            Trimming {
                shown: panel.opened
                height: 70

                CustomText { id: heading; objectName: "Heading"; anchors.fill: parent; size: 46; color: Theme.inkSoft }
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: visibleChildren.length % 2 ? 1 : 2
                columnSpacing: 32
                rowSpacing: 20

                GainEntry { id: coins; objectName: "Coins"; picture: "common/coin" }
                GainEntry {
                    id: trophies
                    objectName: "Trophies"
                    z: 1
                    picture: "common/trophy"

                    AnimatedRewardView {
                        id: counter

                        anchors.fill: trophies.image
                        rewardIconImage: trophies.image
                        rewardAmountText: trophies.label
                        iconGlowImage: halo
                        particles: [few, more, most]

                        Picture { id: halo; anchors.fill: parent; source: "common/glow"; color: "transparent" }
                        Picture { id: finale; objectName: "FinaleGlow"; anchors.fill: parent; source: "common/glow"; opacity: 0 }
                        Particles { id: few; anchors.centerIn: parent; visible: false; autoPlay: true; speed: 520; burst: 12 }
                        Particles { id: more; anchors.centerIn: parent; visible: false; autoPlay: true; speed: 520; burst: 20; shape: Particles.Star }
                        Particles { id: most; anchors.centerIn: parent; visible: false; autoPlay: true; speed: 700; burst: 36; shape: Particles.Confetti }
                        Particles { id: spill; anchors.centerIn: parent; picture: "common/trophy"; size: 70; speed: 700; spread: 120; gravity: 1500 }
                    }
                }
                GainEntry { id: xp; objectName: "Xp"; picture: "common/xp" }
                GainEntry { id: chips; objectName: "Chips"; picture: "common/chip" }
            }
            Item {
                id: feats
                objectName: "Feats"
                width: parent.width
                height: preview.y + preview.height

                BonusPreview {
                    id: preview
                    y: 48
                    width: parent.width
                    height: rows.y + rows.height + 14
                    bonuses: [first, second, third]
                    separators: [upper, lower]
                    trophyCounter: counter
                    trophyParticles: spill
                    shadow: shadow
                    glow: finale

                    Well { anchors.fill: parent; dark: true; color: Theme.nightDeep; bottomColor: Theme.night }
                    Separator { id: upper; objectName: "Separator"; y: rows.y + first.height }
                    Separator { id: lower; objectName: "Separator"; y: rows.y + 2 * first.height }
                    Column {
                        id: rows
                        y: 44
                        width: parent.width

                        BonusRow { id: first; objectName: "Feat"; target: counter }
                        BonusRow { id: second; objectName: "Feat"; target: counter }
                        BonusRow { id: third; objectName: "Feat"; target: counter }
                    }
                }
                Ribbon { id: subRibbon; anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 92; tone: Theme.emerald; key: "Dialog/EndGame/Feats" }
            }
            Trimming {
                shown: panel.opened
                height: Theme.buttonHeight + 12

                CloseButton {
                    objectName: "Continue"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 520
                    height: Theme.buttonHeight
                    visible: panel.opened
                    // Only once the player can see it: a tap meant for the last trick must not end the match's result.
                    interactable: parent.opacity > 0.9
                    key: "Continue"

                    ButtonFace { tone: dialog.isWin ? Theme.teal : Theme.blue }
                }
            }
        }
        Particles {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 260
            visible: panel.opened && dialog.isWin
            autoPlay: true
            shape: Particles.Confetti
            colors: [Theme.gold, Theme.turquoise, Theme.rubyLight, Theme.ivory]
            burst: 80
            life: 2.6
            size: 40
            speed: 1500
            spread: 130
            gravity: 1100
            spin: 400
        }
    }
}
