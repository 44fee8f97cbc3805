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

        // The sections at their own heights; a tall screen's height above them goes first to the two upper sections,
        // then to even gaps.
        readonly property real own: 260 + 200 + account.height
        readonly property real spare: height - own - 3 * 40
        readonly property real growth: Math.max(0, Math.min(120, spare * 0.3))

        anchors.fill: parent
        padding: 0
        spacing: Math.max(20, Math.min(90, 40 + (spare - 2 * growth) / 3))

        NameSection { id: user; growth: list.growth }
        ReferralSection { id: referral; growth: list.growth }
        AccountSections { id: account }
    }
}
