import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// A scene's touch blocker. Over a bare screen its looks fade in late, so a quick answer from the server causes no
// flash; over a veiled one they are there at once.
TouchBlock {
    id: block

    objectName: "TouchBlock"
    visible: false
    // Built when the layer is first shown.
    looks: Component {
        TouchBlockLooks {
            id: looks

            // The bottom of the spinner, or of the text under it.
            readonly property real contentBottom: label.text.length > 0 ? label.y + label.height
                                                                         : spinner.y + spinner.height

            anchors.fill: parent
            shown: shown
            plate: plate
            content: content
            label: label
            cancelButton: cancel

            Item {
                id: shown

                anchors.fill: parent
                opacity: 0

                Rectangle { anchors.fill: parent; color: looks.veil }
            }
            // The wait has a card of its own, so that it never reads as part of what lies beneath. The cancel
            // button, once it is offered, sits inside it. The card is whole before the wait shows on it, so that no
            // text beneath is ever seen through it together with the wait's own.
            Panel {
                id: plate

                objectName: "TouchBlockCard"
                tone: Theme.dark
                x: (parent.width - width) / 2
                y: spinner.y - Theme.gapLarge
                opacity: 0
                width: Math.max(label.text.length > 0 ? label.width : spinner.width, cancel.visible ? cancel.width : 0)
                       + 2 * Theme.gapLarge
                height: (cancel.visible ? cancel.y + cancel.height : looks.contentBottom) - spinner.y
                        + 2 * Theme.gapLarge
            }
            // The wait itself comes late even over a veiled screen, so a change of screen that waits for no answer
            // never reads as one.
            Item {
                id: content

                anchors.fill: parent

                Spinner {
                    id: spinner

                    objectName: "TouchBlockSpinner"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -120
                    width: 240
                }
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
                anchors.horizontalCenter: parent.horizontalCenter
                y: looks.contentBottom + Theme.gap
                visible: false
                tone: Theme.red
                key: "TouchBlock/Cancel"
            }
        }
    }
}
