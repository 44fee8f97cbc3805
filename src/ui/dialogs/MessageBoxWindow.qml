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
            // The text, and the table under it when the message ends in one.
            readonly property real bodyHeight: message.implicitHeight + (table.visible ? spacing + table.height : 0)

            width: parent.width
            height: dialog.messageAreaHeight(bodyHeight, dialog.height)
            padding: Math.max(0, (height - Math.ceil(bodyHeight)) / 2)
            // The board's own shade where the area ends, down its gradient.
            fadeColor: Qt.tint(frame.tone.top, Qt.alpha(frame.tone.bottom, Math.min(1, (frame.column.y + y + height) / frame.height)))

            BodyText { id: message; objectName: "Message"; size: 46 }
            // Each column keeps to one edge, the side where its lines begin.
            Grid {
                id: table

                objectName: "MessageTable"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: dialog.tableCells.length > 0
                columns: dialog.tableColumns
                columnSpacing: Theme.gap
                rowSpacing: Theme.gapSmall / 2
                LayoutMirroring.enabled: Theme.rtl

                Repeater {
                    model: dialog.tableCells

                    CustomText {
                        required property string modelData

                        objectName: "Cell"
                        align: CustomText.Begin
                        bold: false
                        size: 46
                        color: Theme.ink
                        text: modelData
                    }
                }
            }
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
