import QtQuick
import Kesharo.Ui

MessageBoxDialog {
    id: dialog

    titleText: frame.ribbon.label
    contentText: message
    actionButton: action
    closeButton: close

    DialogBlackShade {}
    DialogFrame {
        id: frame

        StarBadge { anchors.horizontalCenter: parent.horizontalCenter; width: 200; tone: Theme.teal; icon: "icons/info" }
        ScrollList {
            id: area

            objectName: "MessageArea"
            width: parent.width
            height: dialog.messageAreaHeight(message.implicitHeight, dialog.height)
            padding: Math.max(0, (height - Math.ceil(message.implicitHeight)) / 2)
            // The board's own shade where the area ends, down its gradient.
            fadeColor: Qt.tint(frame.tone.top, Qt.alpha(frame.tone.bottom, Math.min(1, (frame.column.y + y + height) / frame.height)))

            BodyText { id: message; objectName: "Message"; size: 46 }
        }
        Divider { anchors.horizontalCenter: parent.horizontalCenter; visible: action.visible || close.visible }
        ButtonRow {
            ButtonBehaviourView {
                id: action

                objectName: "ActionButton"
                width: close.visible ? 386 : 480
                height: Theme.buttonHeight

                ButtonFace { tone: Theme.golden }
            }
            ButtonBehaviourView {
                id: close

                objectName: "CloseButton"
                width: action.visible ? 386 : 480
                height: Theme.buttonHeight

                ButtonFace { tone: action.visible ? Theme.blue : Theme.teal }
            }
        }
    }
}
