import QtQuick
import Kesharo.Social
import Kesharo.Ui

// A player on a row's board. `tail` holds what stands at its end.
ListRow {
    // Name and figures stacked, for a row too narrow to hold them side by side.
    property bool compact
    property alias tail: tail.data
    readonly property alias avatar: avatar
    readonly property alias trophyText: trophies.label

    anchors.fill: parent

    PlayerAvatar {
        id: avatar
        objectName: "Avatar"
        anchors { left: parent.left; leftMargin: 36; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
        width: 120
        showName: false
        usernameText: name
        levelText: level.label
    }
    CustomText {
        id: name
        objectName: "Name"
        anchors {
            left: avatar.right
            right: compact ? tail.left : stats.left
            leftMargin: 40
            rightMargin: compact ? 16 : 24
            verticalCenter: compact ? undefined : parent.verticalCenter
        }
        y: 14
        height: 68
        size: 46
        align: CustomText.Leading
        overflowMode: CustomText.Ellipsis
    }
    // On a full row the figures stand at its end, so that the name has the middle; a narrow one stacks them under it.
    Row {
        id: stats
        anchors {
            left: compact ? name.left : undefined
            right: compact ? undefined : tail.left
            rightMargin: tail.width > 0 ? 28 : 0
            verticalCenter: compact ? undefined : parent.verticalCenter
        }
        y: 92
        spacing: 22

        Pill { id: level; objectName: "Level"; width: 160; height: 58; icon: "common/xp" }
        Pill { id: trophies; objectName: "Trophies"; width: 210; height: 58; icon: "common/trophy" }
    }
    Row { id: tail; anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } }
}
