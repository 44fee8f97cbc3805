import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

// It fills the screen, whose lower edge the panel rises from. The scene supplies `openButton` and `localPlayer`.
ChatBurgerView {
    id: menu

    anchors.fill: parent
    panel: panel
    emojiesParent: grid
    chatInputField: field
    emojiButtonTemplate: EmojiButton {
        width: 122
        height: 140
        pressedScale: 0.85
        emojiView: face

        EmojiView { id: face; anchors { fill: parent; margins: 3 } }
    }

    Item {
        id: panel
        objectName: "EmojiPanel"
        // The whole framed board stands above the screen's edge, which a phone's rounded corners and gesture bar
        // crowd, and it is as wide as the hand that it lies over.
        anchors { bottom: parent.bottom; bottomMargin: 36; horizontalCenter: parent.horizontalCenter }
        width: Math.max(1060, parent.width - 60)
        height: grid.height + 112

        MouseArea { anchors.fill: parent }
        Panel { anchors.fill: parent; tone: Theme.blue }
        Grid { id: grid; anchors.horizontalCenter: parent.horizontalCenter; y: 52; columns: 8 }
    }

    // The field waits beyond the screen, and comes into sight only to show what is being typed: at the foot of the
    // screen, over the lower edge of the hand where a keyboard rises, so that it hides none of the played cards.
    InputBox {
        id: field
        objectName: "ChatField"
        x: editing ? (menu.width - width) / 2 : menu.width
        y: menu.height - height - 48
        width: 920
        opacity: editing ? 1 : 0
        icon: "icons/chat"
        placeholderKey: "Scene/Game/ChatHint"
        characterLimit: 80
    }
}
