import QtQuick
import Kesharo.Ui

// A page's tab buttons, in equal widths and in reading order.
PageTabHandler {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 984
    height: Theme.touch
    spacing: 12
}
