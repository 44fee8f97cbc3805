import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

CelebrationDialog {
    objectName: "Celebration"
    header: ribbon.label
    artWork: art
    rewardsParent: prizes
    claimButton: claim
    specialEffectParent: effect

    DialogBlackShade {}
    Item {
        id: content

        anchors.centerIn: parent
        width: 900
        height: claim.y + claim.height

        TurningRays { anchors.centerIn: art; width: 1400; opacity: 0.6 }
        Panel { width: content.width; height: claim.y + claim.height / 2; shape: Plate.Arch; tone: Theme.dark }
        Picture { anchors.centerIn: art; width: 800; height: 800; source: "common/glow"; color: Theme.turquoise; opacity: 0.6 }
        CustomImage { id: art; anchors.horizontalCenter: parent.horizontalCenter; y: 170; width: 720; height: 720 }
        Ribbon { id: ribbon; objectName: "Title"; anchors.horizontalCenter: parent.horizontalCenter; y: 860; width: 980; height: 160 }
        Grid {
            id: prizes

            anchors { horizontalCenter: parent.horizontalCenter; top: ribbon.bottom; topMargin: 50 }
            columns: 2
            spacing: Theme.gap
            scale: Math.min(1, 400 / Math.max(1, height))
            transformOrigin: Item.Top
            LayoutMirroring.enabled: Theme.rtl
        }
        GameButton {
            id: claim

            objectName: "Claim"
            anchors.horizontalCenter: parent.horizontalCenter
            y: prizes.y + prizes.height * prizes.scale + 64
            width: 520
            height: 156
            key: "Claim"
            tone: Theme.golden
        }
        Item { id: effect; anchors.centerIn: art; width: 400; height: 400 }
        Particles {
            y: -200
            width: content.width
            height: 100
            autoPlay: true
            shape: Particles.Confetti
            colors: [Theme.gold, Theme.turquoise, Theme.rubyLight, Theme.ivory]
            burst: 30
            rate: 10
            life: 4
            size: 40
            endScale: 0.8
            speed: 260
            gravity: 520
            spin: 300
        }
    }
}
