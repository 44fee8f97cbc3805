import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

CardsShuffler {
    id: stack

    component Slot: Picture {
        required property int place

        x: 14 + place * 19
        y: 40 + Math.abs(place - 3) * 4
        width: 160
        height: 224
        rotation: (place - 3) * 5
        color: Qt.rgba(0.6 + place * 0.08, 0.62 + place * 0.076, 0.75 + place * 0.05, 1)
    }

    implicitWidth: 290
    implicitHeight: 300
    cards: [first, second, third, fourth, fifth, sixth]

    Slot { id: first; place: 0 }
    Slot { id: second; place: 1 }
    Slot { id: third; place: 2 }
    Slot { id: fourth; place: 3 }
    Slot { id: fifth; place: 4 }
    Slot { id: sixth; place: 5 }
}
