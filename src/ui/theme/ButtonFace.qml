import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The look of a button: put it inside any CustomButton. Its label shows the button's `text` or `key`.
Item {
    id: face

    property CustomButton button: parent as CustomButton
    property var tone: Theme.teal
    // A white glyph from "icons/" takes the label's colour; any other picture keeps its own.
    property string icon
    // An arrow points the way of reading, so Persian turns it round.
    property bool iconMirrored: false
    property real iconSize: height * (label.text === "" ? 0.54 : 0.48)
    property real radius: Math.min(height * 0.36, 44)
    readonly property alias label: label

    property var shownTone: !button || button.interactable ? tone : Theme.muted
    readonly property real depth: Math.round(height * 0.08)
    readonly property real sink: button && button.pressed ? depth * 0.7 : 0

    anchors.fill: parent

    Plate {
        anchors { fill: parent; topMargin: face.sink }
        radius: face.radius
        color: face.shownTone.top
        bottomColor: face.shownTone.bottom
        borderWidth: 3
        borderColor: face.shownTone.rim
        borderBottomColor: face.shownTone.bottom
        lip: face.depth - face.sink
        lipColor: face.shownTone.lip
        gloss: face.sink > 0 ? 0.08 : 0.3
        shadow: 9
        shadowColor: "#60020414"
    }
    Item {
        id: content

        readonly property real iconRoom: face.icon === "" ? 0 : face.iconSize + (label.text === "" ? 0 : Theme.gapSmall)

        x: (face.width - width) / 2
        y: face.sink
        width: iconRoom + label.width
        height: face.height - face.depth
        LayoutMirroring.enabled: Theme.rtl
        LayoutMirroring.childrenInherit: true

        Picture {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; alignWhenCentered: false }
            width: face.iconSize
            height: face.iconSize
            source: face.icon
            mirrored: face.iconMirrored
            color: face.icon.startsWith("icons/") ? face.shownTone.text : "white"
        }
        CustomText {
            id: label

            anchors.right: parent.right
            width: Math.max(0, Math.min(implicitWidth, face.width - content.iconRoom - face.height * 0.36))
            height: parent.height
            size: Math.round(Math.min(face.height * 0.38, Theme.textTitle))
            color: face.shownTone.text
            outlineColor: face.shownTone.outline
        }
    }
}
