import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A title in a pointed cartouche.
Plate {
    id: ribbon

    property var tone: Theme.red
    property alias text: label.text
    property alias key: label.key
    readonly property alias label: label

    implicitWidth: 700
    implicitHeight: 136
    shape: Plate.Cartouche
    radius: height * 0.62
    color: tone.top
    bottomColor: tone.bottom
    borderWidth: 8
    borderColor: Theme.goldLight
    borderBottomColor: "#D99A2B"
    gloss: 0.16
    shadow: 14

    Repeater {
        model: 2

        Plate {
            required property int index

            x: (index ? ribbon.width - ribbon.height * 0.48 : ribbon.height * 0.48) - width / 2
            y: (ribbon.height - height) / 2
            width: ribbon.height * 0.25
            height: width
            shape: Plate.Star
            color: Theme.goldLight
            bottomColor: Theme.gold
        }
    }
    CustomText {
        id: label

        anchors { fill: parent; margins: 10; leftMargin: ribbon.height * 0.7; rightMargin: ribbon.height * 0.7 }
        size: Math.round(ribbon.height * 0.41)
        color: ribbon.tone.text
        outlineColor: ribbon.tone.outline
    }
}
