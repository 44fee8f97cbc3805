import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

LevelView {
    id: badge

    property string source
    // The drawing that the glow takes in the badge's light; the badge's own by default.
    property string glowSource: source
    property alias text: label.text

    anchors.fill: parent
    glow: glow
    image: image

    Picture { id: glow; anchors.fill: parent; source: badge.glowSource; flat: true; color: Qt.alpha(Theme.goldLight, 0) }
    Picture { id: image; anchors.fill: parent; source: badge.source }
    GoldText { id: label; anchors { fill: parent; margins: badge.width * 0.25 } size: badge.width * 0.38; opacity: image.color.a }
}
