import QtQuick
import Kesharo.Platform
import Kesharo.Ui

AnimatedRewardView {
    id: reward

    property alias icon: icon.source

    component Burst: Particles { anchors.centerIn: parent; visible: false; autoPlay: true; speed: 520; size: 48 }

    implicitWidth: 260
    implicitHeight: 290
    rewardIconImage: icon
    rewardAmountText: amount
    iconGlowImage: glow
    particles: [few, more, most]

    Item {
        x: (reward.width - width) / 2
        width: reward.height * 0.66
        height: width

        Picture { id: glow; anchors.fill: parent; source: "common/glow"; color: "transparent" }
        CustomImage { id: icon; anchors.fill: parent; source: "common/trophy" }
        Burst { id: few; burst: 12 }
        Burst { id: more; burst: 20; shape: Particles.Star }
        Burst { id: most; burst: 36; shape: Particles.Confetti }
    }
    GoldText { id: amount; anchors.bottom: parent.bottom; width: reward.width; height: reward.height * 0.32; size: 68 }
}
