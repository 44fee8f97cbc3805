import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

// One choice of the mode selector.
CustomButton {
    id: card

    property alias hintKey: hint.key
    property string picture
    property alias tone: board.tone
    // The numbers of the avatars that stand for who plays.
    property var faces: []
    // How many steps taller than its own the card stands on a tall screen. The room pictures are also drawn through
    // arches up to six steps of 57 of their 600 units higher, so the picture grows with the card and its crown still
    // breaks through the board's top edge.
    property int archSteps

    // One step of a taller arch at the picture's width.
    readonly property real archStep: 57 * view.width / 600

    width: 960
    height: 500 + archSteps * archStep
    pressedScale: 0.98
    opacity: interactable ? 1 : 0.5
    LayoutMirroring.enabled: Theme.rtl
    LayoutMirroring.childrenInherit: true

    Panel { id: board; objectName: "Board"; anchors { fill: parent; topMargin: 36 } }
    Picture {
        id: view

        objectName: "Arch"
        anchors { left: parent.left; leftMargin: 30 }
        width: 440
        height: 440 + card.archSteps * card.archStep
        source: card.picture === "" ? "" : card.picture + (card.archSteps > 0 ? "_" + card.archSteps * 57 : "")
        grayscale: !card.interactable
    }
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
