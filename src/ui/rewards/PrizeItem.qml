import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// Set the width; the rest follows.
PrizeItemView {
    id: prize

    implicitWidth: 220
    implicitHeight: width * 1.16
    contents: contents
    iconImage: icon
    prizeText: caption.label
    textSection: caption

    Item {
        id: contents

        anchors.fill: parent

        StarBadge { width: prize.width; tone: Theme.emerald }
        CustomImage { id: icon; x: prize.width * 0.19; y: x; width: prize.width * 0.62; height: width }
        Pill {
            id: caption

            anchors.bottom: parent.bottom
            width: prize.width
            height: prize.width * 0.3
            borderColor: Theme.goldLight
            borderBottomColor: Theme.goldDeep
            label.size: Math.round(height * 0.62)
        }
    }
}
