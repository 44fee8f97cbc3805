import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The look of a side button of the home page, a star with a caption: put it inside a CustomButton of 170 x 196.
Item {
    id: face

    property alias tone: badge.tone
    // A white glyph from "icons/", or a picture that may stand out over the star.
    property string icon
    readonly property alias badge: badge
    readonly property alias label: label

    anchors.fill: parent

    // It comes first, since a button's label is the first text inside it.
    Plate {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 52
        z: 1
        visible: label.text !== ""
        radius: height / 2
        color: Theme.nightDeep
        bottomColor: Theme.night
        borderWidth: 3
        borderColor: Theme.goldDeep

        CustomText { id: label; anchors { fill: parent; leftMargin: 12; rightMargin: 12 } size: Theme.textTiny }
    }
    StarBadge { id: badge; x: (face.width - width) / 2; width: 156; tone: Theme.red; icon: face.icon.startsWith("icons/") ? face.icon : "" }
    Picture { anchors.fill: badge; anchors.margins: 24; source: badge.icon === "" ? face.icon : "" }
}
