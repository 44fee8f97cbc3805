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
    property real maximumWidth: 400
    property real maximumTextHeight: 200
    property int textSize: 38
    // A bubble flush with one of the portrait's edges grows from that corner of its tail's side, the nearest that a
    // scale's origin can be to its tail over the portrait.
    readonly property int growFrom: align === Qt.AlignLeft ? (tail === Item.Top ? Item.TopLeft : Item.BottomLeft)
                                  : align === Qt.AlignRight ? (tail === Item.Top ? Item.TopRight : Item.BottomRight)
                                  : tail

    function placeX(size, side = tail) {
        if (side === Item.Left)
            return width + 44
        if (side === Item.Right)
            return -size - 44
        return align === Qt.AlignLeft ? 0 : align === Qt.AlignRight ? width - size : (width - size) / 2
    }
    function placeY(size, side = tail) { return side === Item.Top ? height + rise + 40 : side === Item.Bottom ? -size - rise : (height - size) / 2 }
    // From a bubble's middle to the portrait's, along the side that carries the tail.
    function tailShift(item) {
        return tail === Item.Top || tail === Item.Bottom ? width / 2 - (item.x + item.width / 2) : height / 2 - (item.y + item.height / 2)
    }

    bubble: bubble
    emojiSection: emojiBubble
    emojiView: emoji

    SpeechBubble {
        id: bubble
        objectName: "ChatBubble"
        x: section.placeX(width)
        y: section.placeY(height)
        visible: false
        tail: section.tail
        tailShift: section.tailShift(bubble)
        maximumWidth: section.maximumWidth
        maximumTextHeight: section.maximumTextHeight
        textSize: section.textSize
        transformOrigin: section.growFrom
    }
    Item {
        id: emojiBubble
        x: section.placeX(width)
        y: section.placeY(height)
        width: 176
        height: 168
        visible: false
        transformOrigin: section.growFrom

        BubbleFace { side: section.tail; tailShift: section.tailShift(emojiBubble) }
        EmojiView { id: emoji; objectName: "ShownEmoji"; anchors.centerIn: parent; width: 140; height: 140 }
    }
}
