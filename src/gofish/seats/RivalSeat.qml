import QtQuick
import Kesharo.Ui
import Kesharo.GoFish

// An opponent's seat. Its button also covers the fan above the portrait and the name below.
OtherPlayerController {
    readonly property alias figure: figure

    width: 160
    height: 160
    playerInfo: figure.widget
    scoreText: figure.score
    playerControllerButton: button

    FisherFigure { id: figure }
    Rectangle { anchors.fill: parent; visible: button.pressed; radius: width / 2; color: "#50FFE9A3" }
    CustomButton {
        id: button

        objectName: "Ask"
        anchors { fill: parent; topMargin: -130; bottomMargin: -70; leftMargin: -35; rightMargin: -35 }
        pressedScale: 1
    }
}
