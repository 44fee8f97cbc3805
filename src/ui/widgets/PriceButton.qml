import QtQuick
import Kesharo.Ui

PurchasableButton {
    id: button

    implicitWidth: 280
    implicitHeight: 104

    ButtonFace {
        visible: !button.equipped
        tone: button.owned ? Theme.teal : Theme.golden
        icon: button.currencyIcon
        iconSize: height * 0.6
        label.size: Math.round(height * 0.42)
    }
    StarBadge { objectName: "Equipped"; visible: button.equipped; anchors.centerIn: parent; width: button.height * 1.1; icon: "icons/check" }
}
