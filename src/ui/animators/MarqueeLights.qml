import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// Twenty lamps around the circle that fills the item.
LedLightsAnimator {
    id: marquee

    property real lampSize: 28

    component Lamp: Plate {
        required property int index
        required property real ring

        x: ring / 2 * (1 + Math.sin(index * Math.PI / 10)) - width / 2
        y: ring / 2 * (1 - Math.cos(index * Math.PI / 10)) - width / 2
        height: width
        radius: width / 2
    }

    implicitHeight: width
    lights: lit

    Repeater {
        model: 20

        Lamp { ring: marquee.width; width: marquee.lampSize; color: "#7A4A0E"; bottomColor: Theme.goldDeep }
    }
    Item {
        id: lit

        Repeater {
            model: 20

            Lamp { ring: marquee.width; width: marquee.lampSize; color: "white"; bottomColor: Theme.goldLight; shadow: 12; shadowColor: Theme.goldLight }
        }
    }
}
