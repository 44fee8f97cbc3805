import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

// Lay it over a seat's portrait. `tail` is the side of the bubbles that points at the seat, so with Item.Left they
// open to its right. Above or below the seat, `align` keeps them flush with the portrait's left or right edge, so that
// a side seat's bubbles grow along the screen's edge instead of over the trick beside it.
MessageSection {
    id: section

    property int tail: Item.Bottom
    property int align: Qt.AlignHCenter

    function placeX(size, side = tail) {
        if (side === Item.Left)
            return width + 44
        if (side === Item.Right)
            return -size - 44
        return align === Qt.AlignLeft ? 0 : align === Qt.AlignRight ? width - size : (width - size) / 2
    }
    function placeY(size, side = tail) { return side === Item.Top ? height + 84 : side === Item.Bottom ? -size - 44 : (height - size) / 2 }

    bubble: bubble
    emojiSection: emojiBubble
    emojiView: emoji

    SpeechBubble { id: bubble; objectName: "ChatBubble"; x: section.placeX(width); y: section.placeY(height); visible: false; tail: section.tail; maximumWidth: 400 }
    Item {
        id: emojiBubble
        x: section.placeX(width)
        y: section.placeY(height)
        width: 176
        height: 168
        visible: false
        transformOrigin: section.tail

        BubbleFace {}
        EmojiView { id: emoji; objectName: "ShownEmoji"; anchors.centerIn: parent; width: 140; height: 140 }
    }
}
