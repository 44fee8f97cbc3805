import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

LevelView {
    id: badge

    property string source
    property alias text: label.text

    anchors.fill: parent
    glow: glow
    image: image

    // The glow keeps the badge's drawing for its animator, and is seen only as the soft light that it casts: a
    // flat outline at twice the badge's size read as a grey box behind it.
    Picture {
        id: glow

        anchors.fill: parent
        source: badge.source
        flat: true
        fillAmount: 0
        color: Qt.alpha(Theme.goldLight, 0)

        Picture { anchors.centerIn: parent; width: parent.width * 1.5; height: width; source: "common/glow"; color: glow.color }
    }
    Picture { id: image; anchors.fill: parent; source: badge.source }
    GoldText { id: label; anchors { fill: parent; margins: badge.width * 0.25 } size: badge.width * 0.38; opacity: image.color.a }
}
