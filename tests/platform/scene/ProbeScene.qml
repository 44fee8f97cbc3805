import QtQuick
import Kesharo.Probes

ProbeInstaller {
    property alias rows: list.model

    anchors.fill: parent

    ProbeBox { objectName: "shown" }
    ProbeBox { objectName: "hidden"; visible: false }
    Repeater {
        id: list
        ProbeBox { objectName: "row" }
    }
    Item {
        objectName: "mover"
        SequentialAnimation on x {
            PauseAnimation { duration: 10000 }
            NumberAnimation { to: 100; duration: 1000 }
        }
    }
}
