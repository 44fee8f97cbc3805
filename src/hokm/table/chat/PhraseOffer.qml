import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

// Lay it over the local seat's portrait: the phrases fly out to both sides of it, in two rows that keep above our
// trick counter beside the seat. Each side's pair stands on a panel of its own, which leaves the portrait, its ring
// and the crown free between them.
ChatSenarioOptionHandler {
    id: offer

    readonly property size phraseSize: Qt.size(350, 104)
    readonly property real reach: 322
    readonly property real lowerRow: -100
    readonly property real upperRow: -226
    readonly property real rim: 14

    component Phrase: ChatSenarioOptionBubble {
        // From the middle of the parent.
        property point place

        objectName: "Phrase"
        x: (parent.width - width) / 2 + place.x
        y: (parent.height - height) / 2 + place.y
        width: offer.phraseSize.width
        height: offer.phraseSize.height
        visible: false

        ButtonFace { tone: Theme.light; radius: 48; label.size: 36 }
    }
    // Behind one side's pair while either of them is out; `side` is 1 on the right and -1 on the left.
    component Wing: Item {
        id: wing

        required property int side
        required property Item lower
        required property Item upper
        readonly property bool open: lower.visible || upper.visible

        objectName: "PhrasePanel"
        width: offer.phraseSize.width + 2 * offer.rim
        // It stands on the lower row, and reaches up to the upper one only while that holds a phrase.
        height: (upper.visible ? offer.lowerRow - offer.upperRow : 0) + offer.phraseSize.height + 2 * offer.rim
        x: (offer.width - width) / 2 + side * offer.reach
        y: offer.height / 2 + offer.lowerRow + offer.phraseSize.height / 2 + offer.rim - height
        visible: opacity > 0
        opacity: open ? 1 : 0
        scale: open ? 1 : 0.85
        transformOrigin: side > 0 ? Item.Left : Item.Right

        Behavior on opacity { NumberAnimation { duration: 150 } }
        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
        Behavior on height { enabled: wing.open; NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

        Panel {
            anchors.fill: parent
            tone: Theme.dark
            ornate: false
            radius: 62
            borderWidth: 4
            shadow: 22
        }
    }

    senarioOptionBubbles: [first, second, third, fourth]

    Wing { side: 1; lower: first; upper: third }
    Wing { side: -1; lower: second; upper: fourth }
    Phrase { id: first; place: Qt.point(offer.reach, offer.lowerRow) }
    Phrase { id: second; place: Qt.point(-offer.reach, offer.lowerRow) }
    Phrase { id: third; place: Qt.point(offer.reach, offer.upperRow) }
    Phrase { id: fourth; place: Qt.point(-offer.reach, offer.upperRow) }
}
