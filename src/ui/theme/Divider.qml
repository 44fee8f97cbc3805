import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A thin gold rule with a star at its middle.
Item {
    id: divider

    property color color: Theme.goldDeep

    implicitWidth: 560
    implicitHeight: 32

    Repeater {
        model: 2

        Plate {
            required property int index

            x: index ? divider.width - width : 0
            y: (divider.height - height) / 2
            width: divider.width / 2 - divider.height
            height: 5
            shape: Plate.Cartouche
            radius: width / 2
            color: Qt.alpha(divider.color, 0.7)
        }
    }
    Plate { anchors.centerIn: parent; width: divider.height; height: width; shape: Plate.Star; color: divider.color }
}
