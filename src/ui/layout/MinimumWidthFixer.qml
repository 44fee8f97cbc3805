import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A background picture that hangs from the top centre of its parent and is never narrower than it.
Picture {
    readonly property real factor: implicitWidth < parent.width ? parent.width / implicitWidth : implicitWidth / parent.width

    x: (parent.width - width) / 2
    width: implicitWidth > 0 && parent.width > 0 ? implicitWidth * factor : 0
    height: implicitWidth > 0 && parent.width > 0 ? implicitHeight * factor : 0
}
