import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

ProfileReferralHandler {
    // The height that a tall screen gives the section beyond its own; the gift grows into it.
    property real growth

    objectName: "Referral"
    width: parent.width
    height: 200 + growth
    myReferralText: code
    referralCodeButton: invite

    ListRow {
        anchors.fill: parent

        Picture { id: gift; anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter } width: 150 + growth * 0.3; height: width; source: "shop/gift" }
        CustomText {
            id: caption
            objectName: "Caption"
            anchors { left: gift.right; right: invite.left; margins: 22 }
            y: 28 + growth / 2
            height: 56
            key: "Page/Profile/AccountTab/ReferralCode"
            size: Theme.textSmall
            color: Theme.mist
            align: CustomText.Leading
        }
        GoldText {
            id: code
            objectName: "Code"
            anchors { left: caption.left; right: caption.right; top: caption.bottom }
            height: 76
            size: 52
            align: CustomText.Leading
        }
        GameButton {
            id: invite
            objectName: "Invite"
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            width: 270
            height: Theme.touch
            key: "Page/Profile/AccountTab/Invite"
            icon: "icons/share"
        }
    }
}
