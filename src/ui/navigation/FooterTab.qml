import QtQuick
import Kesharo.Platform
import Kesharo.Ui

FooterButton {
    id: button

    property alias icon: icon.source
    readonly property alias archY: arch.y

    implicitWidth: 360
    implicitHeight: 190
    scaleObject: arch

    Item {
        id: arch

        x: 14
        y: -56
        width: button.width - 28
        height: button.height + 76
        visible: button.selected
        transformOrigin: Item.Bottom

        Plate {
            anchors.fill: parent
            shape: Plate.Arch
            color: Theme.teal.top
            bottomColor: Theme.turquoiseDeep
            borderWidth: 7
            borderColor: Theme.goldLight
            borderBottomColor: Theme.goldDeep
            gloss: 0.2
            shadow: 16
        }
    }
    Picture {
        id: icon

        x: (button.width - width) / 2
        y: button.selected ? 2 : 28
        width: button.selected ? 108 : 84
        height: width
        color: !source.startsWith("icons/") ? "white" : button.selected ? Theme.ivory : Theme.gold
    }
    CustomText {
        x: 36
        y: button.height - 74
        width: button.width - 72
        height: 56
        size: button.selected ? Theme.textBody : 36
        color: button.selected ? "white" : Theme.mist
        outlineColor: button.selected ? Theme.teal.outline : "transparent"
    }
}
