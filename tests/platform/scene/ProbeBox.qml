import QtQuick
import Kesharo.Probes

Probe {
    id: box
    objectName: "box"
    width: 400
    height: 400
    body: area

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: box.taps++
    }
}
