import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The cross that closes the dialog it lies in. The star is drawn at 116; the button takes taps over a margin
// around it, so that it is as large a target as every other button. `reach` is how far it passes the star.
CloseButton {
    readonly property real reach: 10

    objectName: "CloseMark"
    implicitWidth: 116 + 2 * reach
    implicitHeight: 116 + 2 * reach

    StarBadge { anchors { fill: parent; margins: parent.reach } tone: Theme.red; icon: "icons/close" }
}
