import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The panel of a promotion: its packages in a blaze of light, a sentence and the way to the shop.
DialogFrame {
    id: frame

    property var icons: []
    property alias messageKey: message.key
    readonly property alias button: confirm
    readonly property var shown: icons.length > 0 ? icons : ["shop/coins_6"]

    tone: Theme.blue
    closable: true
    spacing: Theme.gap

    Item {
        width: parent.width
        height: 480

        TurningRays { anchors.centerIn: parent; width: 700 }
        Picture { anchors.centerIn: parent; width: 560; height: 560; source: "common/glow"; opacity: 0.6 }
        Row {
            objectName: "PromotedPackages"
            anchors.centerIn: parent
            spacing: -40

            Repeater {
                model: frame.shown

                Picture {
                    required property string modelData
                    width: Math.min(480, 880 / frame.shown.length)
                    height: width
                    source: modelData
                }
            }
        }
        Particles { anchors.fill: parent; autoPlay: true; rate: 8; life: 1.2; speed: 50; size: 60 }
    }
    BodyText { id: message; size: 46; color: Theme.ivory }
    ButtonRow {
        GameButton { id: confirm; objectName: "Confirm"; width: 560; tone: Theme.golden; icon: "icons/shop"; key: "Dialog/Promotion/Confirm" }
    }
}
