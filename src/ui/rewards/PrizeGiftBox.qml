import QtQuick
import Kesharo.Platform
import Kesharo.Ui

GiftBox {
    id: box

    // Shows the prizes under the box in place of over it.
    property bool opensDownwards
    // Shows the prizes beside the box, on the side where its line begins (the left in English, the right in
    // Persian), so that a row of buttons under it stays clear.
    property bool opensBeside
    // How wide the prizes may open beside the box; a longer row is drawn smaller to stay within it.
    property real besideRoom: Infinity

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
        LayoutMirroring.enabled: Theme.rtl
        LayoutMirroring.childrenInherit: true
        anchors {
            horizontalCenter: box.opensBeside ? undefined : box.horizontalCenter
            right: box.opensBeside ? box.left : undefined
            verticalCenter: box.opensBeside ? box.verticalCenter : undefined
            top: !box.opensBeside && box.opensDownwards ? box.bottom : undefined
            bottom: !box.opensBeside && !box.opensDownwards ? box.top : undefined
            margins: 12
        }
        width: prizes.width + (box.opensBeside ? 36 : 56)
        height: prizes.height + (box.opensBeside ? 28 : 48)
        transformOrigin: !box.opensBeside ? Item.Center : Theme.rtl ? Item.Left : Item.Right
        scale: box.opensBeside ? Math.min(1, (box.besideRoom - anchors.rightMargin) / width) : 1
        opacity: 0
        ornate: false
        radius: Theme.radius

        Row { id: prizes; anchors.centerIn: parent; spacing: Theme.gapSmall }

        // A point on the side that faces the box, under the board's rim, so that the prizes read as the box's own.
        Rectangle {
            z: -1
            anchors {
                horizontalCenter: box.opensBeside ? parent.right : parent.horizontalCenter
                horizontalCenterOffset: box.opensBeside ? -6 : 0
                verticalCenter: box.opensBeside ? parent.verticalCenter : box.opensDownwards ? parent.top : parent.bottom
                verticalCenterOffset: box.opensBeside ? 0 : box.opensDownwards ? 6 : -6
            }
            width: 44
            height: 44
            rotation: 45
            color: box.opensBeside ? Qt.tint(panel.tone.top, Qt.alpha(panel.tone.bottom, 0.5))
                                   : box.opensDownwards ? panel.tone.top : panel.tone.bottom
            border { width: 5; color: Theme.goldLight }
        }
    }
}
