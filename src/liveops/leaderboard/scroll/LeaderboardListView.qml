import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

LeaderboardList {
    id: list
    objectName: "Standings"
    scroller: rows
    fastScrollHandler: fastScroll
    profileButton: profile
    localPlayerView: ownRow
    fastScrollToPlayerButton: jump

    component FastButton: LeaderboardFastButton {
        id: button

        property alias icon: face.icon

        x: (list.width - width) / 2 + (Theme.rtl ? -70 : 70)
        width: 112
        height: 118
        scrollHandler: fastScroll
        enabled: offered
        opacity: offered ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutCubic } }
        ButtonFace { id: face; radius: button.width / 2 }
    }

    EmptyNote { anchors.centerIn: parent; visible: list.empty; icon: "icons/leaderboard"; key: "Page/Leaderboard/Empty" }
    PointerArea {
        id: touches
        anchors.fill: parent
        watchesChildren: true

        RecyclingList { id: rows; objectName: "Rows"; anchors.fill: parent; spacing: 14 }
    }
    LeaderboardFastScrollHandler { id: fastScroll; scrollRect: rows.flickable; scrollEventTrigger: touches; speed: 0.9 }

    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ownRow.height
        visible: list.pinsLocalPlayer

        Plate {
            anchors { fill: parent; margins: -10 }
            radius: Theme.radius + 10
            color: Theme.nightDeep
            bottomColor: Theme.nightDeep
            shadow: 26
        }
        LeaderboardRow { id: ownRow; objectName: "PinnedRow"; width: parent.width; pinned: true; scale: jump.pressed ? 0.98 : 1 }
        CustomButton { id: jump; objectName: "ToOwnRow"; anchors.fill: parent }
    }

    FastButton { objectName: "ToTop"; y: 20; direction: LeaderboardFastScrollHandler.Top; icon: "icons/up" }
    FastButton {
        objectName: "ToBottom"
        y: list.height - height - (list.pinsLocalPlayer ? 200 : 35)
        direction: LeaderboardFastScrollHandler.Bottom
        icon: "icons/down"
    }

    LeaderboardShowProfileButton {
        id: profile
        width: 350
        height: 112
        button: open

        GameButton { id: open; objectName: "ShowProfile"; anchors.fill: parent; key: "Page/Leaderboard/ShowProfile"; icon: "icons/profile" }
    }
}
