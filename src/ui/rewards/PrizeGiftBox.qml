import QtQuick
import Kesharo.Platform
import Kesharo.Ui

GiftBox {
    id: box

    // Shows the prizes under the box in place of over it.
    property bool opensDownwards
    // Shows the prizes beside the box, towards the start of the line, so that a row of buttons under it stays clear.
    property bool opensBeside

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
        anchors { right: box.opensBeside ? box.left : undefined; rightMargin: 12; verticalCenter: box.opensBeside ? box.verticalCenter : undefined }
        width: prizes.width + (box.opensBeside ? 36 : 56)
        height: prizes.height + (box.opensBeside ? 28 : 48)
        opacity: 0
        ornate: false
        radius: Theme.radius

        Row { id: prizes; anchors.centerIn: parent; spacing: Theme.gapSmall; LayoutMirroring.enabled: Theme.rtl }

        // A point on the side that faces the box, under the board's rim, so that the prizes read as the box's own.
        Rectangle {
            z: -1
            anchors {
                horizontalCenter: box.opensBeside ? parent.right : parent.horizontalCenter
                horizontalCenterOffset: box.opensBeside ? -6 : 0
                verticalCenter: box.opensBeside ? parent.verticalCenter : undefined
            }
            y: box.opensDownwards ? -height / 2 + 6 : parent.height - height / 2 - 6
            width: 44
            height: 44
            rotation: 45
            color: box.opensBeside ? Qt.tint(panel.tone.top, Qt.alpha(panel.tone.bottom, 0.5))
                                   : box.opensDownwards ? panel.tone.top : panel.tone.bottom
            border { width: 5; color: Theme.goldLight }
        }
    }
}
