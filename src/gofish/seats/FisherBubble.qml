import QtQuick
import Kesharo.Table
import Kesharo.GoFish

// A seat's speech bubble. The item is the point that its tail touches.
PlayerControllerMessage {
    property alias tail: bubble.tail

    chatBubble: bubble

    SpeechBubble {
        id: bubble

        objectName: "Bubble"
        visible: false
        x: tail === Item.Left ? 0 : tail === Item.Right ? -width : -width / 2
        y: tail === Item.Top ? 0 : tail === Item.Bottom ? -height : -height / 2
    }
}
