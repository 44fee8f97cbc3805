import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A background picture that hangs from the top centre of its parent and is never narrower than it.
Picture {
    readonly property real room: parent ? parent.width : 0
    readonly property real factor: implicitWidth < room ? room / implicitWidth : implicitWidth / room

    x: (room - width) / 2
    width: implicitWidth > 0 && room > 0 ? implicitWidth * factor : 0
    height: implicitWidth > 0 && room > 0 ? implicitHeight * factor : 0
}
