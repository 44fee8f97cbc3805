import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A ring of stars that turns while it is shown.
Item {
    id: spinner

    implicitWidth: 200
    implicitHeight: width

    Item {
        anchors.fill: parent

        RotationAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1400; loops: Animation.Infinite }

        Repeater {
            model: 8

            Plate {
                required property int index

                x: spinner.width * (0.5 + 0.39 * Math.sin(index * Math.PI / 4)) - width / 2
                y: spinner.width * (0.5 - 0.39 * Math.cos(index * Math.PI / 4)) - width / 2
                width: spinner.width * (0.09 + 0.02 * index)
                height: width
                opacity: 0.3 + 0.1 * index
                shape: Plate.Star
                color: Theme.goldLight
                bottomColor: Theme.gold
            }
        }
    }
    Picture { anchors.fill: parent; anchors.margins: spinner.width * 0.32; source: "icons/spades"; color: Theme.turquoise }
}
