import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

// The look of a free-coin offer.
Panel {
    id: face

    required property FreeCoinItem offer
    property bool timed
    readonly property alias countdown: countdown
    readonly property bool waiting: timed && !countdown.ready

    anchors.fill: parent
    tone: Theme.emerald
    ornate: false
    radius: Theme.radius

    CustomText { x: 16; y: 16; width: face.width - 32; height: 64; size: Theme.textSmall; key: face.offer.titleKey; outlineColor: face.tone.outline }
    Picture { anchors.centerIn: art; width: 290; height: 290; source: "common/glow"; color: Theme.gold; opacity: face.waiting ? 0.25 : 0.7 }
    // A taller card, as on a tall screen, gives its picture the room.
    Picture {
        id: art
        objectName: "Art"
        readonly property real spare: Math.max(0, face.height - 440)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84 + spare * 0.3
        // It ends above the reward pill, or the button when there is none, on a short card.
        width: Math.min(face.width - 56, 220 + spare * 0.4, (amount.visible ? amount.y : action.y) - 8 - y)
        height: width
        source: face.offer.icon
    }
    Pill {
        id: amount
        objectName: "Amount"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: action.top; bottomMargin: 8 }
        width: 190
        height: 60
        // An offer that names no amount leaves its card to the picture.
        visible: text.length > 1
        icon: "common/coin"
        text: face.offer.coinCountText
    }
    StarBadge { objectName: "Used"; anchors.centerIn: art; visible: face.offer.usedBefore; tone: Theme.teal; icon: "icons/check" }
    Plate {
        id: action

        x: 24
        y: face.height - height - 24
        width: face.width - 48
        height: 88
        visible: !face.waiting
        radius: 28
        color: Theme.golden.top
        bottomColor: Theme.golden.bottom
        lip: 7
        lipColor: Theme.golden.lip
        gloss: 0.2

        CustomText {
            anchors { fill: parent; margins: 10; bottomMargin: 16 }
            size: 38
            color: Theme.golden.text
            key: face.timed ? "Page/FreeCoin/Ready" : "Page/FreeCoin/Get"
        }
    }
    CountdownBoxes { id: countdown; anchors { fill: action; topMargin: 8 } visible: face.timed }
}
