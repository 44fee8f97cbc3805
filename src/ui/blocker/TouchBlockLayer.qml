import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A scene's touch blocker. Its looks fade in late, so a quick answer from the server causes no flash.
TouchBlock {
    id: block

    objectName: "TouchBlock"
    visible: false
    label: label
    cancelButton: cancel

    Item {
        anchors.fill: parent
        opacity: 0

        SequentialAnimation on opacity {
            running: block.visible

            PropertyAction { value: 0 }
            PauseAnimation { duration: 150 }
            NumberAnimation { to: 1; duration: 200 }
        }

        Rectangle { anchors.fill: parent; color: "#C0050920" }
        Spinner { id: spinner; anchors.centerIn: parent; anchors.verticalCenterOffset: -120; width: 240 }
        CustomText {
            id: label

            anchors { top: spinner.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            width: 880
            height: 150
            wrap: true
            size: Theme.textLarge
            outlineColor: Theme.nightDeep
        }
    }
    GameButton {
        id: cancel

        objectName: "TouchBlockCancel"
        anchors { centerIn: parent; verticalCenterOffset: 290 }
        visible: false
        tone: Theme.red
        key: "TouchBlock/Cancel"
    }
}
