import QtQuick
import Kesharo.Localization
import Kesharo.Social
import Kesharo.Ui

PwfStartButton {
    id: button

    readonly property var tone: interactable ? Theme.golden : Theme.muted

    objectName: "Start"
    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
    width: 720
    height: 148

    Mirrored {
        z: 1
        x: 26
        y: face.sink
        width: button.width - 52
        height: button.height - face.depth

        CustomText {
            anchors { left: parent.left; right: price.visible ? price.left : parent.right; margins: 16 }
            height: parent.height
            size: 56
            color: button.tone.text
            outlineColor: button.tone.outline
        }
        Pill {
            id: price
            objectName: "Price"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: button.price !== 0
            opacity: button.interactable ? 1 : 0.6
            width: 250
            icon: "common/coin"
            text: Language.grouped(button.price)
        }
    }
    ButtonFace { id: face; tone: Theme.golden }
    // The price is the room's entry, which is paid only when the game starts.
    CustomText {
        objectName: "PaidAtStart"
        visible: button.price !== 0
        anchors { bottom: parent.top; left: parent.left; right: parent.right; bottomMargin: 6 }
        height: 50
        key: "Page/PlayWithFriends/EntryAtStart"
        size: 36
        color: Theme.mist
    }
}
