import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

// The message frame of a trump dialog, which sizes it and its text.
Plate {
    readonly property alias label: label

    shape: Plate.Cartouche
    radius: 44
    color: Theme.red.top
    bottomColor: Theme.red.bottom
    borderWidth: 7
    borderColor: Theme.goldLight
    borderBottomColor: Theme.goldDeep
    gloss: 0.14
    shadow: 16

    CustomText { id: label; objectName: "Message"; anchors.centerIn: parent; wrap: true; size: 46; outlineColor: Theme.red.outline }
}
