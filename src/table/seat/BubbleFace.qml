import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The look of a speech bubble. Its tail is on `side` (by default that of its parent's transform origin, which it grows
// out of), and `tailShift` moves it along that side from the middle, so that it can point at a speaker who is not
// straight across.
Plate {
    id: face

    property real tailShift: 0
    property int side: parent.transformOrigin
    readonly property int across: side === Item.Left ? -1 : side === Item.Right ? 1 : 0
    readonly property int down: side === Item.Top ? -1 : side === Item.Bottom ? 1 : 0

    anchors.fill: parent
    radius: Math.min(40, height / 2)
    color: Theme.ivory
    borderWidth: 5
    borderColor: Theme.gold
    shadow: 12

    // Along the side, it keeps clear of the rounded corners.
    readonly property real shift: {
        const room = Math.max(0, (face.across !== 0 ? face.height : face.width) / 2 - face.radius - 22)
        return Math.max(-room, Math.min(room, face.tailShift))
    }

    // The point of the tail, in the face's own terms: where a bubble that grows out of its speaker grows from.
    readonly property point tip: Qt.point(
        face.width / 2 + (face.across !== 0 ? face.across * (face.width / 2 + 6 + tail.height / 2) : face.shift),
        face.height / 2 + (face.down !== 0 ? face.down * (face.height / 2 + 6 + tail.height / 2) : face.shift))

    Picture {
        id: tail
        objectName: "Tail"
        visible: face.side !== Item.Center
        x: (face.width - width) / 2 + face.across * (face.width / 2 + 6) + (face.across === 0 ? face.shift : 0)
        y: (face.height - height) / 2 + face.down * (face.height / 2 + 6) + (face.down === 0 ? face.shift : 0)
        rotation: face.down < 0 ? 180 : -90 * face.across
        source: "seats/bubble_tail"
    }
}
