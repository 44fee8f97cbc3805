import QtQuick
import Kesharo.Social
import Kesharo.Ui

UserInfoProfile {
    // The height that a tall screen gives the section beyond its own; the portrait grows into it.
    property real growth

    objectName: "Name"
    width: parent.width
    height: 260 + growth
    avatarView: avatar
    inputField: input
    placeHolderNameText: input.placeholderText
    editButton: edit
    submitButton: submit
    editNameRemainingTime: remaining

    ListRow {
        anchors.fill: parent
        tone: Theme.emerald

        PlayerAvatar {
            id: avatar
            anchors { left: parent.left; leftMargin: 44; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
            width: 170 + growth * 0.6
            showName: false
        }
        InputBox {
            id: input
            objectName: "Input"
            anchors { left: avatar.right; right: edit.left; leftMargin: 44; rightMargin: 20 }
            y: 38 + growth / 2
            opacity: 1
            placeholderText { bold: !input.interactable; color: input.interactable ? Theme.sandLine : Theme.ink; overflowMode: CustomText.Ellipsis }
        }
        IconButton {
            id: edit
            objectName: "Edit"
            anchors { right: parent.right; rightMargin: 28; verticalCenter: input.verticalCenter }
            icon: "icons/edit"
            tone: Theme.golden
        }
        IconButton { id: submit; objectName: "Submit"; anchors.fill: edit; icon: "icons/check"; tone: Theme.teal }
        CustomText {
            id: remaining
            objectName: "Remaining"
            anchors { left: input.left; right: edit.right; top: input.bottom; leftMargin: 12; topMargin: 10 }
            height: 60
            size: Theme.textSmall
            bold: false
            align: CustomText.Leading
        }
    }
}
