import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The look of a speech bubble. Its tail is on the side of its parent's transform origin, which it grows out of.
Plate {
    id: face

    readonly property int side: parent.transformOrigin
    readonly property int across: side === Item.Left ? -1 : side === Item.Right ? 1 : 0
    readonly property int down: side === Item.Top ? -1 : side === Item.Bottom ? 1 : 0

    anchors.fill: parent
    radius: Math.min(40, height / 2)
    color: Theme.ivory
    borderWidth: 5
    borderColor: Theme.gold
    shadow: 12

    Picture {
        visible: face.side !== Item.Center
        x: (face.width - width) / 2 + face.across * (face.width / 2 + 6)
        y: (face.height - height) / 2 + face.down * (face.height / 2 + 6)
        rotation: face.down < 0 ? 180 : -90 * face.across
        source: "seats/bubble_tail"
    }
}
