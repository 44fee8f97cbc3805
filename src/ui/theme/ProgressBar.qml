import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A bar that fills in the reading direction as `value` goes from 0 to 1.
Plate {
    id: bar

    property real value
    property var tone: Theme.teal
    property bool rightToLeft: Theme.rtl
    property alias text: label.text
    readonly property alias label: label
    readonly property real rim: Math.max(5, height * 0.14)

    implicitWidth: 640
    implicitHeight: 52
    radius: height / 2
    color: "#070D30"
    bottomColor: "#15236A"
    borderWidth: 3
    borderColor: Theme.goldDeep
    borderBottomColor: Theme.gold

    Plate {
        visible: bar.value > 0
        x: bar.rightToLeft ? bar.width - bar.rim - width : bar.rim
        y: bar.rim
        width: Math.round(Math.max(height, (bar.width - 2 * bar.rim) * Math.min(1, bar.value)))
        height: bar.height - 2 * bar.rim
        radius: height / 2
        color: bar.tone.top
        bottomColor: bar.tone.bottom
        gloss: 0.45
    }
    CustomText {
        id: label

        anchors { fill: parent; leftMargin: bar.radius; rightMargin: bar.radius }
        size: Math.round(bar.height * 0.58)
        outlineColor: Theme.nightDeep
    }
}
