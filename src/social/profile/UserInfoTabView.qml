import QtQuick
import Kesharo.Social
import Kesharo.Ui

UserInfoTab {
    objectName: "Account"
    userInfoProfile: user
    profileReferralHandler: referral
    profileAccountHandler: account

    ScrollList {
        anchors.fill: parent
        padding: 0
        spacing: 20

        NameSection { id: user }
        ReferralSection { id: referral }
        AccountSections { id: account }
    }
}
