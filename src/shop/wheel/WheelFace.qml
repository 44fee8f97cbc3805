import QtQuick
import Kesharo.Localization
import Kesharo.Platform
import Kesharo.Ui

// The slices of a wheel, clockwise from the top, each with its prize. The richest one is golden.
Item {
    id: face

    property var prizes: []
    readonly property real unit: width / 100
    readonly property real sliceAngle: 360 / Math.max(1, prizes.length)
    readonly property int richest: Math.max(...prizes)
    // How much room a slice has, against one of eight.
    readonly property real room: Math.min(1, sliceAngle / 45)

    height: width

    Repeater {
        model: face.prizes.length

        Item {
            id: slice

            required property int index
            readonly property int prize: face.prizes[index] ?? 0

            objectName: "Slice"
            anchors.fill: parent
            rotation: index * face.sliceAngle

            Picture {
                anchors.fill: parent
                source: "rewards/slice_" + (slice.prize === face.richest ? 4 : slice.index % 4)
                fillAmount: face.sliceAngle / 360
            }
            Item {
                id: middle

                // Where the slice's middle points on the screen, clockwise from the top, however the wheel has turned.
                readonly property real heading: (((slice.index + 0.5) * face.sliceAngle + face.rotation) % 360 + 360) % 360

                anchors.fill: parent
                rotation: face.sliceAngle / 2

                GoldText {
                    objectName: "Prize"
                    // A label on the lower half of the wheel turns round, so that it is never read upside down.
                    rotation: middle.heading > 90 && middle.heading < 270 ? 180 : 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 7 * face.unit
                    width: 25 * face.unit * face.room
                    height: 12 * face.unit
                    size: Math.round(8.5 * face.unit * face.room)
                    bottomColor: Theme.goldLight
                    color: "white"
                    text: Language.grouped(slice.prize)
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 17.5 * face.unit
                    width: 16 * face.unit * face.room
                    height: width
                    source: "shop/coins_" + Math.max(1, Math.min(5, Math.ceil(5 * Math.sqrt(Math.max(0, slice.prize) / Math.max(1, face.richest)))))
                }
            }
        }
    }
    Repeater {
        model: face.prizes.length

        Plate {
            required property int index

            x: (face.width - width) / 2
            width: Math.max(2, 0.9 * face.unit)
            height: face.height / 2
            transformOrigin: Item.Bottom
            rotation: index * face.sliceAngle
            antialiasing: true
            color: Theme.goldLight
            bottomColor: Theme.goldDeep
        }
    }
}
