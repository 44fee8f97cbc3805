import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A gold-rimmed board with an inner line and a star in each corner.
Plate {
    id: panel

    property var tone: Theme.light
    property bool ornate: true

    radius: Theme.radiusLarge
    color: tone.top
    bottomColor: tone.bottom
    borderWidth: ornate ? 10 : 5
    borderColor: Theme.goldLight
    borderBottomColor: "#D99A2B"
    lip: ornate ? 8 : 0
    lipColor: "#7A4A0E"
    shadow: ornate ? 30 : 14

    Plate {
        id: line

        visible: panel.ornate
        anchors { fill: parent; margins: 26; bottomMargin: 26 + panel.lip }
        shape: panel.shape
        radius: Math.max(0, panel.radius - 44)
        borderWidth: 3
        borderColor: Qt.alpha(Theme.goldDeep, 0.5)

        Repeater {
            model: panel.shape === Plate.Rounded ? 4 : 0

            Plate {
                required property int index

                x: (index % 2 ? line.width - 6 : 6) - width / 2
                y: (index < 2 ? 6 : line.height - 6) - height / 2
                width: 38
                height: 38
                shape: Plate.Star
                color: Theme.turquoise
                bottomColor: Theme.turquoiseDeep
                borderWidth: 4
                borderColor: Theme.gold
            }
        }
    }
}
