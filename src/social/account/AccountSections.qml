import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

ProfileAccountHandler {
    id: account

    // The height that a tall screen gives the sections beyond their own, shared among the cards shown.
    property real growth
    // The sections as they stood when the page was laid out. A change while it is shown (a code awaited, an address
    // linked, the recovery card gone) leaves every card where it is, and the page ends shorter rather than spread out.
    property real laidEmail: 266
    property real laidPhone: 266
    property bool laidRestore: true
    readonly property real share: growth / (1 + (laidPhone > 0 ? 1 : 0) + (laidRestore ? 1 : 0))
    readonly property real ownHeight: heading.height + laidEmail + sections.spacing
                                      + (laidPhone > 0 ? laidPhone + sections.spacing : 0)
                                      + (laidRestore ? 190 + sections.spacing : 0)

    function layOut() {
        email.layOut()
        phone.layOut()
        laidEmail = email.ownHeight
        laidPhone = phone.visible ? phone.ownHeight : 0
        laidRestore = restore.visible
    }

    width: parent.width
    height: sections.height
    profileRestoreAccountHandler: restore
    emailSyncSection: email
    phoneSyncSection: phone
    onShown: layOut()

    Column {
        id: sections
        width: parent.width
        spacing: 20

        GoldText { id: heading; width: parent.width; height: 76; size: 44; key: "Page/Profile/AccountTab/LinkHeading" }
        SyncSection { id: email; objectName: "Email"; icon: "icons/mail"; laidHeight: account.laidEmail + account.share }
        SyncSection { id: phone; objectName: "Phone"; icon: "icons/phone"; laidHeight: account.laidPhone + account.share }
        ProfileRestoreAccountHandler {
            id: restore
            width: parent.width
            height: 190 + account.share
            restoreAccountButton: button

            ListRow {
                anchors.fill: parent
                tone: Theme.dark

                Picture { id: key; anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter } width: 150 + account.share / 2; height: width; source: "social/key" }
                CustomText {
                    anchors { left: key.right; right: button.left; top: parent.top; bottom: parent.bottom; margins: 22 }
                    key: "Page/Profile/AccountTab/RestoreMessage"
                    size: 36
                    bold: false
                    wrap: true
                    align: CustomText.Leading
                }
                GameButton {
                    id: button
                    objectName: "Restore"
                    anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                    width: 270
                    height: Theme.touch
                    key: "Page/Profile/AccountTab/Restore"
                    tone: Theme.golden
                }
            }
        }
    }
}
