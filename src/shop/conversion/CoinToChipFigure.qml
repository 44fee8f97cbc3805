import QtQuick
import Kesharo.Platform
import Kesharo.Session
import Kesharo.Shop
import Kesharo.Ui

ChipFX {
    id: figure

    implicitWidth: 260
    implicitHeight: width
    coin: coinFace
    chip: chipFace
    spriteSheet: spinning
    shineStripes: [wideStripe, thinStripe]
    shineParticles: sparkles
    shineGlow: glint

    Picture {
        id: coinFace
        objectName: "CoinFace"
        anchors.fill: parent

        WalletSpriteSetter { currencyType: WalletSpriteSetter.Coin }
        component Stripe: Picture { anchors.centerIn: parent; height: 200; rotation: 12; fillMode: Picture.Stretch; source: "common/glow"; flat: true }
        Item {
            anchors.centerIn: parent
            width: 150
            height: 200
            clip: true

            Stripe { id: wideStripe; width: 44 }
            Stripe { id: thinStripe; width: 20 }
        }
    }
    Picture {
        id: chipFace
        objectName: "ChipFace"
        anchors.fill: parent
        visible: false

        WalletSpriteSetter { currencyType: WalletSpriteSetter.Chip }
    }
    Picture {
        id: spinning
        y: -66
        width: figure.width
        height: figure.height
        visible: false
        source: figure.currentFrame < 10 ? "common/coin" : "common/chip"
        transform: Scale { origin.x: figure.width / 2; xScale: Math.abs(Math.cos(figure.currentFrame / 19 * Math.PI)) }
    }
    Picture { id: glint; anchors.centerIn: parent; width: 170; height: 170; source: "common/glow"; visible: false }
    Particles { id: sparkles; anchors.fill: parent; visible: false; autoPlay: true; burst: 7; life: 0.8; speed: 120; size: 64 }
}
