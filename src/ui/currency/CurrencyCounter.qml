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
    DecreaseTextViewModel {
        id: loss

        visible: false
        // It drops 70 units in about 1.2 s at the game's 120 frames a second, and has faded out by then.
        maxDistanceDelta: 0.0025
        y: counter.height * 0.7
        width: counter.width
        height: 64
        size: Theme.textLarge
        color: Theme.rubyLight
        outlineColor: Theme.rubyDeep
    }
}
