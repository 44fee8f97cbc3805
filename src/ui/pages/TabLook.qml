import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The look of a tab: put it inside any TabButton.
TabButtonView {
    id: view

    property alias icon: face.icon

    anchors.fill: parent
    activeSection: star
    deactiveSectionRight: rightLink
    deactiveSectionLeft: leftLink
    titleText: face.label
    activeColor: Theme.golden.text
    deactiveColor: Theme.mist

    component Link: Rectangle { y: view.height * 0.3; width: 4; height: view.height * 0.32; visible: false; color: Theme.nightLine }

    ButtonFace {
        id: face
        button: view.parent as CustomButton
        tone: view.selected ? Theme.golden : Theme.dark
        radius: Theme.radius
        label.size: Theme.textLarge
    }
    Link { id: rightLink; x: view.width + 4 }
    Link { id: leftLink; x: -8 }
    Plate {
        id: star
        x: (view.width - width) / 2
        y: view.height - height * 0.62
        width: 34
        height: 34
        visible: false
        shape: Plate.Star
        color: Theme.turquoise
        bottomColor: Theme.turquoiseDeep
        borderWidth: 3
        borderColor: Theme.goldLight
    }
}
