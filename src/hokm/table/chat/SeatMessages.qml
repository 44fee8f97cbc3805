import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

// Lay it over a seat's portrait. `tail` is the side of the bubbles that points at the seat, so with Item.Left they
// open to its right. Above or below the seat, `align` keeps them flush with the portrait's left or right edge, so that
// a side seat's bubbles grow along the screen's edge instead of towards the trick, and their tails still point at the
// portrait. `rise` is the gap between the seat and a bubble above or below it.
MessageSection {
    id: section

    property int tail: Item.Bottom
    property int align: Qt.AlignHCenter
    property real rise: 44
    // Beside the seat (a tail on the left or right), Qt.AlignTop hangs the bubbles down from `hang` above the
    // portrait's top instead of centring them on it.
    property int valign: Qt.AlignVCenter
    property real hang: 0
    property real maximumWidth: 400
    property real maximumTextHeight: 200
    property int textSize: 38
    // A bubble grows out of the point of its tail, wherever along its side the tail stands: it scales about the
    // middle of that side, and this moves it so that the point stays where it is.
    function growthShift(item, tip) {
        const originX = tail === Item.Left ? 0 : tail === Item.Right ? item.width : item.width / 2
        const originY = tail === Item.Top ? 0 : tail === Item.Bottom ? item.height : item.height / 2
        return Qt.point((1 - item.scale) * (tip.x - originX), (1 - item.scale) * (tip.y - originY))
    }

    function placeX(size, side = tail) {
        if (side === Item.Left)
            return width + 44
        if (side === Item.Right)
            return -size - 44
        return align === Qt.AlignLeft ? 0 : align === Qt.AlignRight ? width - size : (width - size) / 2
    }
    function placeY(size, side = tail) {
        if (side === Item.Top)
            return height + rise + 40
        if (side === Item.Bottom)
            return -size - rise
        return valign === Qt.AlignTop ? -hang : (height - size) / 2
    }
    // From a bubble's middle at rest to the portrait's, along the side that carries the tail.
    function tailShift(item) {
        return tail === Item.Top || tail === Item.Bottom ? width / 2 - (placeX(item.width) + item.width / 2)
                                                         : height / 2 - (placeY(item.height) + item.height / 2)
    }

    bubble: bubble
    emojiSection: emojiBubble
    emojiView: emoji

    SpeechBubble {
        id: bubble
        objectName: "ChatBubble"
        x: section.placeX(width) + section.growthShift(bubble, tip).x
        y: section.placeY(height) + section.growthShift(bubble, tip).y
        visible: false
        tail: section.tail
        tailShift: section.tailShift(bubble)
        maximumWidth: section.maximumWidth
        maximumTextHeight: section.maximumTextHeight
        textSize: section.textSize
        transformOrigin: section.tail
    }
    Item {
        id: emojiBubble
        x: section.placeX(width) + section.growthShift(emojiBubble, emojiFace.tip).x
        y: section.placeY(height) + section.growthShift(emojiBubble, emojiFace.tip).y
        width: 176
        height: 168
        visible: false
        transformOrigin: section.tail

        BubbleFace { id: emojiFace; side: section.tail; tailShift: section.tailShift(emojiBubble) }
        EmojiView { id: emoji; objectName: "ShownEmoji"; anchors.centerIn: parent; width: 140; height: 140 }
    }
}
