import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A sunk area that groups things: sand on an ivory panel, or dark on night blue.
Plate {
    property bool dark

    radius: Theme.radius
    color: dark ? "#D0081038" : "#EFDFB6"
    bottomColor: dark ? "#B0101C55" : "#F6EACB"
    borderWidth: 3
    borderColor: dark ? "#22337F" : Theme.sandLine
    borderBottomColor: dark ? Theme.nightLine : "#FFFDF5"
    inset: dark ? 26 : 10
}
