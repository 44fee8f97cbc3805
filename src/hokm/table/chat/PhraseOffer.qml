import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

// Lay it over the local seat's portrait: the phrases fly out to both sides of it, in two rows that keep above our
// trick counter beside the seat.
ChatSenarioOptionHandler {
    id: offer

    component Phrase: ChatSenarioOptionBubble {
        // From the middle of the parent.
        property point place

        objectName: "Phrase"
        x: (parent.width - width) / 2 + place.x
        y: (parent.height - height) / 2 + place.y
        width: 370
        height: 104
        visible: false

        ButtonFace { tone: Theme.light; radius: 48; label.size: 36 }
    }

    senarioOptionBubbles: [first, second, third, fourth]

    Phrase { id: first; place: Qt.point(310, -100) }
    Phrase { id: second; place: Qt.point(-310, -100) }
    Phrase { id: third; place: Qt.point(310, -226) }
    Phrase { id: fourth; place: Qt.point(-310, -226) }
}
