import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// An eight-pointed star that carries a short text or an icon.
Plate {
    id: badge

    property var tone: Theme.golden
    property string icon
    property alias text: label.text
    readonly property alias label: label

    implicitWidth: 120
    implicitHeight: width
    shape: Plate.Star
    color: tone.top
    bottomColor: tone.bottom
    borderWidth: Math.max(3, width * 0.045)
    borderColor: Theme.goldLight
    borderBottomColor: Theme.goldDeep
    shadow: Math.min(14, width * 0.08)

    Plate {
        anchors { fill: parent; margins: badge.width * 0.185 }
        radius: width / 2
        color: "#22000000"
        bottomColor: "#22FFFFFF"
    }
    Picture {
        anchors { fill: parent; margins: badge.width * (glyph ? 0.29 : 0.24) }
        readonly property bool glyph: badge.icon.startsWith("icons/")
        source: badge.icon
        color: glyph ? badge.tone.text : "white"
    }
    CustomText {
        id: label

        anchors { fill: parent; margins: badge.width * 0.19 }
        size: Math.round(badge.width * 0.42)
        color: badge.tone.text
        outlineColor: badge.tone.outline
    }
}
