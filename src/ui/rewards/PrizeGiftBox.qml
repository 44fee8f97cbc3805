import QtQuick
import Kesharo.Platform
import Kesharo.Ui

GiftBox {
    id: box

    // Shows the prizes under the box in place of over it.
    property bool opensDownwards

    implicitWidth: 140
    implicitHeight: width
    visible: false
    prizesPanel: panel
    prizesParent: prizes
    prizeItemTemplate: PrizeItem { width: 160 }

    Picture { anchors.fill: parent; source: "shop/gift" }
    Panel {
        id: panel

        objectName: "Prizes"
        x: (box.width - width) / 2
        y: box.opensDownwards ? box.height + 12 : -height - 12
        width: prizes.width + 56
        height: prizes.height + 48
        opacity: 0
        ornate: false
        radius: Theme.radius

        Row { id: prizes; anchors.centerIn: parent; spacing: Theme.gapSmall; LayoutMirroring.enabled: Theme.rtl }

        // A point on the side that faces the box, under the board's rim, so that the prizes read as the box's own.
        Rectangle {
            z: -1
            anchors.horizontalCenter: parent.horizontalCenter
            y: box.opensDownwards ? -height / 2 + 6 : parent.height - height / 2 - 6
            width: 44
            height: 44
            rotation: 45
            color: box.opensDownwards ? panel.tone.top : panel.tone.bottom
            border { width: 5; color: Theme.goldLight }
        }
    }
}
