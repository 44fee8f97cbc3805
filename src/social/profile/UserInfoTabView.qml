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

        // The sections at their own heights, with gaps of 40 between them; a tall screen's height beyond that goes
        // partly to the two upper sections and the rest to the two gaps, so that the last section ends at the bottom.
        readonly property real own: 260 + 200 + account.height
        readonly property real spare: height - own - 2 * 40
        readonly property real growth: Math.max(0, Math.min(200, spare * 0.35))

        anchors.fill: parent
        padding: 0
        spacing: Math.max(20, 40 + (spare - 2 * growth) / 2)

        NameSection { id: user; growth: list.growth }
        ReferralSection { id: referral; growth: list.growth }
        AccountSections { id: account }
    }
}
