import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The red mark that says something is new, with a count or an exclamation mark.
Plate {
    id: dot

    property alias text: label.text
    readonly property alias label: label

    implicitWidth: 54
    implicitHeight: width
    radius: height / 2
    color: "#FF5A68"
    bottomColor: Theme.ruby
    borderWidth: 4
    borderColor: Theme.ivory
    shadow: 6

    CustomText { id: label; anchors.fill: parent; anchors.margins: 5; text: "!"; size: Math.round(dot.height * 0.6) }
}
