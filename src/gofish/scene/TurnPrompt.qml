import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// Says what the table waits for the player to do. Without a key it is hidden.
Plate {
    property alias key: label.key

    objectName: "Prompt"
    visible: key !== ""
    width: 320
    height: 124
    radius: Theme.radius
    color: Theme.teal.top
    bottomColor: Theme.teal.bottom
    borderWidth: 4
    borderColor: Theme.goldLight
    borderBottomColor: Theme.goldDeep
    shadow: 14

    CustomText {
        id: label

        anchors { fill: parent; margins: 14; leftMargin: 20; rightMargin: 20 }
        wrap: true
        size: Theme.textSmall
        color: Theme.teal.text
        outlineColor: Theme.teal.outline
    }
}
