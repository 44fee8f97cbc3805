import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// An amount or a short text in a dark capsule, with an optional icon at its head.
Plate {
    id: pill

    property string icon
    // Off where the layout is the same in both languages.
    property bool mirrored: Theme.rtl
    property alias text: label.text
    property alias key: label.key
    readonly property alias label: label
    readonly property alias picture: picture
    // Room kept free at the tail, for a small button.
    property real tailRoom: height * 0.3

    implicitWidth: 280
    implicitHeight: 84
    radius: height / 2
    color: Theme.nightDeep
    bottomColor: "#16256A"
    borderWidth: 3
    borderColor: "#2B3E8F"
    borderBottomColor: Theme.nightLine
    inset: height * 0.3

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: pill.mirrored
        LayoutMirroring.childrenInherit: true

        Picture {
            id: picture

            readonly property bool glyph: pill.icon.startsWith("icons/")

            anchors { left: parent.left; leftMargin: pill.height * (glyph ? 0.24 : -0.04); verticalCenter: parent.verticalCenter }
            width: pill.height * (glyph ? 0.56 : 1.06)
            height: width
            source: pill.icon
            color: glyph ? Theme.gold : "white"
        }
        CustomText {
            id: label

            anchors { fill: parent; rightMargin: pill.tailRoom }
            anchors.leftMargin: pill.height * (pill.icon === "" ? 0.3 : picture.glyph ? 0.88 : 1.08)
            size: Math.round(pill.height * 0.5)
        }
    }
}
