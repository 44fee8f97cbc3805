import QtQuick
import Kesharo.Ui

StatViewManagerManager {
    id: counter

    property alias icon: pill.icon
    readonly property alias pill: pill

    implicitWidth: 300
    implicitHeight: 76
    amountText: pill.label
    decreaseAmountText: loss
    iconImage: pill.picture

    Pill { id: pill; anchors.fill: parent; icon: "common/coin" }
    CustomText {
        id: loss

        visible: false
        y: counter.height * 0.7
        width: counter.width
        height: 64
        size: Theme.textLarge
        color: Theme.rubyLight
        outlineColor: Theme.rubyDeep
    }
}
