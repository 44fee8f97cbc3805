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

        // What a taller screen has past the phone's height, lent to the arch: the art grows, and the title, the
        // prizes and the button move down with it, keeping close to one another.
        readonly property real spare: Math.max(0, Math.min(parent.height - 1920, 600))

        anchors.centerIn: parent
        width: 900
        height: claim.y + claim.height

        TurningRays { anchors.centerIn: art; width: 1400; opacity: 0.6 }
        Panel { id: panel; objectName: "Arch"; width: content.width; height: claim.y + claim.height / 2; shape: Plate.Arch; tone: Theme.dark }
        Picture { anchors.centerIn: art; width: art.width + 80; height: width; source: "common/glow"; color: Theme.turquoise; opacity: 0.6 }
        // The wings of the widest emblems span the whole picture, which grows only so far as to keep them inside the
        // arch's gold borders; its middle moves down as if it grew on.
        CustomImage { id: art; anchors.horizontalCenter: parent.horizontalCenter; y: 170 + content.spare * 0.325 + (720 - width) / 2; width: Math.min(760, 720 + content.spare * 0.35); height: width }
        Ribbon { id: ribbon; objectName: "Title"; anchors.horizontalCenter: parent.horizontalCenter; y: 860 + content.spare * 0.5; width: 980; height: 160 }
        Grid {
            id: prizes

            anchors { horizontalCenter: parent.horizontalCenter; top: ribbon.bottom; topMargin: 50 + content.spare * 0.05 }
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
            y: prizes.y + prizes.height * prizes.scale + 64 + content.spare * 0.08
            width: 520
            height: 156
            key: "Claim"
            tone: Theme.golden
        }
        Item { id: effect; anchors.centerIn: art; width: 400; height: 400 }
        // The confetti falls inside the arch's gold rim, whose own outline it fades out against, so that no flake lies
        // over the rim or the figures behind the shade; it is born under the point, where the arch is wide enough.
        Item {
            objectName: "Confetti"
            anchors.fill: panel

            Particles {
                x: 180
                y: 120
                width: parent.width - 2 * x
                height: 100
                within: panel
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
}
