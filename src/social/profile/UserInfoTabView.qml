import QtQuick
import Kesharo.Social
import Kesharo.Ui

UserInfoTab {
    objectName: "Account"
    userInfoProfile: user
    profileReferralHandler: referral
    profileAccountHandler: account

    ScrollList {
        id: list

        // The sections at their own heights, with the phone's gaps between them; a tall screen's height beyond that goes
        // to the sections themselves, most of it to the portrait, so that the last section ends at the bottom.
        readonly property real own: 260 + 200 + account.ownHeight
        readonly property real gap: Math.max(20, Math.min(30, 40 + (height - own - 80) / 2))
        readonly property real spare: Math.max(0, height - own - 2 * gap)
        readonly property real nameGrowth: Math.min(320, spare * 0.55)
        readonly property real referralGrowth: Math.min(120, spare * 0.2)

        anchors.fill: parent
        padding: 0
        spacing: gap
        // A new shape lays the page out afresh, from the sections as they are now.
        onWidthChanged: account.layOut()
        onHeightChanged: account.layOut()

        NameSection { id: user; growth: list.nameGrowth }
        ReferralSection { id: referral; growth: list.referralGrowth }
        AccountSections { id: account; growth: list.spare - list.nameGrowth - list.referralGrowth }
    }
}
