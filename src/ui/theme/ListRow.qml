import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The board of one list entry or tile. What is anchored inside it is mirrored for Persian.
Plate {
    property var tone: Theme.blue
    property bool highlighted

    implicitWidth: 984
    implicitHeight: Theme.rowHeight
    radius: Theme.radius
    color: tone.top
    bottomColor: tone.bottom
    borderWidth: highlighted ? 6 : 3
    borderColor: highlighted ? Theme.goldLight : tone.rim
    borderBottomColor: highlighted ? Theme.gold : tone === Theme.light ? tone.rim : tone.bottom
    lip: 6
    lipColor: tone.lip
    LayoutMirroring.enabled: Theme.rtl
    LayoutMirroring.childrenInherit: true
}
