import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

SyncSection_View {
    id: section

    component Action: GameButton {
        anchors { right: parent.right; rightMargin: 28 }
        width: 270
        height: 124
    }

    property alias icon: input.icon
    // The height that the page gave the section when it was laid out. The section keeps it while its state changes,
    // grows beyond it only where its content needs more, and gives nothing back until the page is laid out again; the
    // room beyond the content is shared above and below it.
    property real laidHeight: ownHeight
    readonly property real ownHeight: awaitingCode ? 316 : 266
    property real reached: ownHeight
    readonly property real growth: height - ownHeight

    function layOut() { reached = ownHeight }

    width: parent.width
    height: Math.max(reached, laidHeight)
    onOwnHeightChanged: reached = Math.max(reached, ownHeight)
    checkButton: check
    editButton: edit
    confirmButton: confirm
    inputField: input
    placeHolderText: input.placeholderText
    messageText: message
    timer: countdown

    ListRow {
        anchors.fill: parent
        tone: section.linked ? Theme.emerald : Theme.blue

        Picture {
            id: status
            anchors { left: parent.left; leftMargin: 36; verticalCenter: message.verticalCenter }
            width: 48
            height: 48
            source: section.awaitingCode ? "icons/send" : section.linked ? "icons/check" : "icons/warning"
            color: message.color
        }
        CustomText {
            id: message
            objectName: "Message"
            anchors { left: status.right; right: parent.right; leftMargin: 18; rightMargin: 32 }
            y: 24 + section.growth / 2
            height: 66
            size: 36
            color: section.linked || section.awaitingCode ? Theme.turquoiseLight : Theme.goldLight
            align: CustomText.Leading
            overflowMode: CustomText.Ellipsis
        }
        InputBox {
            id: input
            objectName: "Input"
            anchors { left: parent.left; right: check.left; leftMargin: 28; rightMargin: 20 }
            y: 106 + section.growth / 2
            textSize: 40
            placeholderText { color: section.linked && !section.awaitingCode ? Theme.turquoiseDeep : Theme.inkSoft; overflowMode: CustomText.Ellipsis }
        }
        Action {
            id: check
            objectName: "Check"
            y: input.y
            visible: !section.awaitingCode && !section.linked
            interactable: input.text !== ""
            key: "Page/Profile/AccountTab/SendCode"
        }
        Action { id: edit; objectName: "Edit"; y: input.y; visible: !section.awaitingCode && section.linked; interactable: input.text !== ""; key: "Edit" }
        Action { id: confirm; objectName: "Confirm"; y: input.y; visible: section.awaitingCode; interactable: input.text !== ""; key: "Submit"; tone: Theme.golden }
        CustomText {
            id: countdown
            objectName: "Timer"
            anchors { left: input.left; right: check.right; top: input.bottom; leftMargin: 12; topMargin: 8 }
            visible: section.awaitingCode
            height: 56
            size: Theme.textSmall
            bold: false
            align: CustomText.Leading
        }
    }
}
