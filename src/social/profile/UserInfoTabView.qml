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
        // What the sections leave of the tab's height is shared between the gaps and the space below the last.
        spacing: {
            let sections = 0
            for (let index = 0; index < column.children.length; ++index) sections += column.children[index].height
            return Math.max(20, Math.min(160, (height - sections) / Math.max(1, column.children.length)))
        }

        NameSection { id: user }
        ReferralSection { id: referral }
        AccountSections { id: account }
    }
}
