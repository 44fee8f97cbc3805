import QtQuick
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

PopReward {
    id: entry

    property alias picture: icon.source
    readonly property alias image: icon
    readonly property alias label: amount

    implicitWidth: 380
    implicitHeight: 120
    frame: frame
    icon: icon
    amountText: amount

    Pill { id: frame; anchors { fill: parent; margins: 8 } borderWidth: 5; borderColor: Theme.goldLight; borderBottomColor: Theme.goldDeep }
    CustomImage { id: icon; anchors { left: parent.left; leftMargin: -4; verticalCenter: parent.verticalCenter } width: 132; height: 132 }
    GoldText { id: amount; objectName: "Amount"; anchors { fill: frame; leftMargin: 118; rightMargin: 30 } size: 58 }
}
