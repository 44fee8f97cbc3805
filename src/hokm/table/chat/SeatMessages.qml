import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

// Lay it over a seat's portrait. `tail` is the side of the bubbles that points at the seat, so with Item.Left they
// open to its right.
MessageSection {
    id: section

    property int tail: Item.Bottom

    function placeX(size) { return tail === Item.Left ? width + 44 : tail === Item.Right ? -size - 44 : (width - size) / 2 }
    function placeY(size) { return tail === Item.Top ? height + 84 : tail === Item.Bottom ? -size - 44 : (height - size) / 2 }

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
