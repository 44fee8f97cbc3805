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

    Picture { id: glow; anchors.fill: parent; source: badge.source; flat: true; color: Qt.alpha(Theme.goldLight, 0) }
    Picture { id: image; anchors.fill: parent; source: badge.source }
    GoldText { id: label; anchors { fill: parent; margins: badge.width * 0.25 } size: badge.width * 0.38; opacity: image.color.a }
}
