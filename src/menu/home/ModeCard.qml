import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

// One choice of the mode selector.
CustomButton {
    id: card

    property alias hintKey: hint.key
    property alias picture: view.source
    property alias tone: board.tone
    // The numbers of the avatars that stand for who plays.
    property var faces: []
    // The height that a tall screen gives the card beyond its own; the picture moves down into it, to the middle.
    property real extra

    width: 960
    height: 500 + extra
    pressedScale: 0.98
    opacity: interactable ? 1 : 0.5
    LayoutMirroring.enabled: Theme.rtl
    LayoutMirroring.childrenInherit: true

    Panel { id: board; anchors { fill: parent; topMargin: 36 } }
    Picture { id: view; anchors { left: parent.left; leftMargin: 30 } y: card.extra * 0.8; width: 440; height: 440; grayscale: !card.interactable }
    Column {
        anchors { left: view.right; leftMargin: 14; right: parent.right; rightMargin: 52; verticalCenter: board.verticalCenter }
        spacing: 18

        GoldText { width: parent.width; height: 90; size: 64 }
        CustomText { id: hint; width: parent.width; height: 120; wrap: true; bold: false; size: 36 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: -14

            Repeater {
                model: card.faces

                Plate {
                    required property int modelData
                    width: 100
                    height: 100
                    radius: 50
                    color: Theme.gold
                    shadow: 8

                    Picture { anchors { fill: parent; margins: 5 } source: "avatars/avatar_" + parent.modelData }
                }
            }
        }
    }
}
