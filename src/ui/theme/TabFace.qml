import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The look of a tab: put it inside any CustomButton and set `selected`.
Item {
    id: tab

    property bool selected
    property alias icon: face.icon
    property CustomButton button: parent as CustomButton

    anchors.fill: parent

    ButtonFace {
        id: face

        button: tab.button
        tone: tab.selected ? Theme.golden : Theme.dark
        radius: Theme.radius
        label.size: Theme.textBody
    }
    Plate {
        visible: tab.selected
        x: (tab.width - width) / 2
        y: tab.height - height * 0.62
        width: 34
        height: 34
        shape: Plate.Star
        color: Theme.turquoise
        bottomColor: Theme.turquoiseDeep
        borderWidth: 3
        borderColor: Theme.goldLight
    }
}
