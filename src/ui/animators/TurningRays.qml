import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// Rays of light that turn behind a prize.
GlowRotation {
    property alias color: rays.color

    implicitWidth: 640
    implicitHeight: width

    Picture { id: rays; anchors.fill: parent; source: "common/rays"; color: Theme.gold }
}
