import QtQuick
import Kesharo.Ui

SimpleDialog {
    titleText: frame.ribbon.label
    contentText: message
    actionButton: action
    closeButton: close

    DialogBlackShade {}
    DialogFrame {
        id: frame

        BodyText { id: message; objectName: "Message"; height: Math.max(170, Math.min(implicitHeight, 1000)); size: 46 }
        Divider { anchors.horizontalCenter: parent.horizontalCenter }
        ButtonRow {
            GameButton { id: action; objectName: "ActionButton"; width: 386 }
            GameButton { id: close; objectName: "CloseButton"; width: 386; tone: Theme.blue }
        }
    }
}
