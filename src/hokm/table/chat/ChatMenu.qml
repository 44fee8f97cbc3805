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

    // How far up from the screen's lower edge the panel reaches, set by the scene: over the whole hand and no further,
    // clear of our own seat's name. The scene lifts the chat buttons clear above its rim while it is up.
    property real cover: 400
    readonly property bool panelShown: panel.visible
    readonly property real panelHeight: panel.height

    Item {
        id: panel
        objectName: "EmojiPanel"
        // A sheet on the screen's lower edge, as wide as the hand that it lies over; its rows keep to the middle of it.
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.max(1060, parent.width - 60)
        height: Math.max(menu.cover, 96 + 2 * 140)

        MouseArea { anchors.fill: parent }
        Panel { anchors.fill: parent; tone: Theme.blue }
        Grid {
            id: grid
            readonly property real spare: panel.height - 96 - 2 * 140
            anchors.centerIn: parent
            columns: 8
            rowSpacing: Math.max(0, Math.min(60, spare / 3))
        }
    }

    // While something is typed the field lies on a bar across the foot of the screen, so that the hand shows only
    // above it, whole cards' tops and no slices between.
    Plate {
        id: typingBar
        objectName: "ChatBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: -40; rightMargin: -40; bottomMargin: -120 }
        height: field.height + 48 + 36 + 120
        visible: field.editing
        radius: 90
        color: Theme.night
        bottomColor: "#060B28"
        borderWidth: 6
        borderColor: Theme.gold
        shadow: 30

        MouseArea { anchors.fill: parent }
        Picture { anchors { fill: parent; margins: 14 } source: "common/tile"; fillMode: Picture.Tile; tileSize: 110 }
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
