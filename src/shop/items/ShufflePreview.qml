import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

CardsShuffler {
    id: stack

    // The top card rises 70 above its slot at 1.3 times its size, flies 100 aside to the right, and the bottom card
    // tucks 40 to the left while it turns 10 degrees further out. The fan rests low and narrow enough for all of that
    // to stay inside the tile's frame and clear of its price: its motion reaches from 58 left of the first card's
    // slot to 275 right of it, and from 90 above the slots to 227 below them.
    component Slot: Picture {
        required property int place

        x: 32 + place * 12
        y: 95 + Math.abs(place - 2.5) * 4
        width: 144
        height: 202
        rotation: (place - 2.5) * 4
        color: Qt.rgba(0.6 + place * 0.08, 0.62 + place * 0.076, 0.75 + place * 0.05, 1)
    }

    implicitWidth: 290
    implicitHeight: 330
    cards: [first, second, third, fourth, fifth, sixth]

    Slot { id: first; place: 0 }
    Slot { id: second; place: 1 }
    Slot { id: third; place: 2 }
    Slot { id: fourth; place: 3 }
    Slot { id: fifth; place: 4 }
    Slot { id: sixth; place: 5 }
}
