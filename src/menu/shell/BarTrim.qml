import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

// The gold edge of the header and the footer, set with turquoise stars.
Item {
    id: trim

    width: parent.width
    height: 20

    Plate { anchors { fill: parent; topMargin: 7; bottomMargin: 7 } color: Theme.goldLight; bottomColor: Theme.goldDeep }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 100

        Repeater {
            model: 12

            Plate { width: 20; height: 20; shape: Plate.Star; color: Theme.turquoise; borderWidth: 3; borderColor: Theme.gold }
        }
    }
}
