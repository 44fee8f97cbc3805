import QtQuick
import Kesharo.Social
import Kesharo.Ui

ProfileOverlayPage {
    objectName: "Profile"

    OverlayFrame {
        titleKey: "Page/Profile/Title"

        TabRow {
            ProfileTabButton { objectName: "StatisticsTab"; number: 0; key: "Page/Profile/StatisticsTab/Title"; TabLook { icon: "icons/leaderboard" } }
            ProfileTabButton { objectName: "AccountTab"; number: 1; key: "Page/Profile/AccountTab/Title"; TabLook { icon: "icons/profile" } }
        }
        Item {
            anchors { fill: parent; topMargin: Theme.touch + Theme.gap; bottomMargin: -Theme.gap }

            ProfileTabView { anchors.fill: parent }
            UserInfoTabView { anchors.fill: parent }
        }
    }
}
