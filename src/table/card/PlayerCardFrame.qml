import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The panel of a player card. `extra` holds what a card shows between the showcases and the button.
DialogFrame {
    id: frame

    property bool isMyFriend
    property alias extra: extra.data
    readonly property alias avatar: avatar
    readonly property alias league: league
    readonly property alias trophies: trophies
    readonly property alias level: level
    readonly property alias addFriend: addFriend

    component Caption: CustomText { y: parent.height + 4; width: parent.width; height: 48; size: 32; color: Theme.inkSoft }

    titleKey: "Dialog/PlayerCard/Title"
    closable: true

    Item {
        width: parent.width
        height: 390

        Picture { anchors.centerIn: avatar; width: 700; height: 314; source: "seats/card_wings" }
        PlayerAvatar { id: avatar; objectName: "Avatar"; x: (parent.width - width) / 2; y: 30; width: 260; nameWidth: 520 }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 350
        spacing: 24

        ShowcaseCell { id: league; objectName: "League"; icon: "leagues/league_0"; Caption { key: "Dialog/PlayerCard/League" } }
        ShowcaseCell { id: trophies; objectName: "Trophies"; icon: "common/trophy"; Caption { key: "Dialog/PlayerCard/Trophies" } }
        ShowcaseCell { id: level; objectName: "Level"; icon: "common/xp"; Caption { key: "Dialog/PlayerCard/Level" } }
    }
    Column { id: extra; width: parent.width; spacing: Theme.gapSmall }
    GameButton {
        id: addFriend
        objectName: "AddFriend"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 600
        tone: frame.isMyFriend ? Theme.muted : Theme.teal
        icon: frame.isMyFriend ? "icons/check" : "icons/add_friend"
    }
}
