import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The cross that closes the dialog it lies in.
CloseButton {
    objectName: "CloseMark"
    implicitWidth: 116
    implicitHeight: 116

    StarBadge { anchors.fill: parent; tone: Theme.red; icon: "icons/close" }
}
