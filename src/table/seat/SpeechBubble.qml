import QtQuick
import Kesharo.Table
import Kesharo.Ui

// As large as its text. `tail` is the side that points at the speaker: Item.Top, Bottom, Left or Right.
ChatBubble {
    id: bubble

    property int tail: Item.Bottom
    property real maximumWidth: 440
    // A longer text ends in an ellipsis.
    property real maximumTextHeight: 200
    property alias tailShift: face.tailShift
    readonly property alias tip: face.tip
    property alias textSize: message.size

    width: Math.max(150, Math.min(maximumWidth, Math.ceil(message.implicitWidth) + 60))
    height: Math.max(100, message.height + 36)
    transformOrigin: tail
    messageText: message

    BubbleFace { id: face; side: bubble.tail }
    CustomText {
        id: message
        objectName: "ChatText"
        anchors.centerIn: parent
        width: bubble.width - 56
        height: Math.min(implicitHeight, bubble.maximumTextHeight)
        wrap: true
        size: 38
        color: Theme.ink
        overflowMode: CustomText.Ellipsis
    }
}
