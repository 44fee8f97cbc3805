import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

AddToFriendBubble {
    objectName: "FriendBubble"
    width: 430
    height: 250
    visible: false
    trophyText: trophies.label
    levelText: level.label
    addFriendButton: add

    BubbleFace {}
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        spacing: 18
        LayoutMirroring.enabled: Theme.rtl

        Pill { id: trophies; width: 200; height: 68; icon: "common/trophy" }
        Pill { id: level; width: 160; height: 68; icon: "common/xp" }
    }
    AddFriendButton {
        id: add
        objectName: "AddFriend"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 26 }
        height: 106

        ButtonFace { icon: add.interactable ? "icons/plus" : "icons/check"; label.size: 36 }
    }
}
