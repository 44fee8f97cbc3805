import QtQuick
import Kesharo.Ui

// The panel of a dialog whose only way out leads to the menu.
DialogFrame {
    property alias icon: emblem.icon
    property alias messageKey: message.key

    NoticeEmblem { id: emblem; tone: Theme.red }
    BodyText { id: message; objectName: "Message"; size: 46 }
    Divider { anchors.horizontalCenter: parent.horizontalCenter }
    CloseButton {
        objectName: "CloseButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 520
        height: Theme.buttonHeight
        key: "Scene/Game/BackToMenu"

        ButtonFace { icon: "icons/home" }
    }
}
