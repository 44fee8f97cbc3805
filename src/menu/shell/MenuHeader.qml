import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

MainMenuHeader {
    id: header

    readonly property alias backButton: back
    readonly property alias settingsButton: settings
    signal settingsClicked

    // The whole coin counter opens the shop; it takes taps a little above and below the pill, whose 70 are too
    // short for a finger.
    component AddButton: OpenPageButton {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 124
        type: Pages.Shop
        pressedScale: 0.9

        Plate {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 }
            width: 62
            height: 62
            radius: 31
            color: Theme.teal.top
            bottomColor: Theme.teal.bottom
            borderWidth: 3
            borderColor: Theme.teal.rim
            borderBottomColor: Theme.teal.bottom

            Picture { anchors { fill: parent; margins: 13 } source: "icons/plus" }
        }
    }

    objectName: "Header"
    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: 184
    coinCounter: coins
    chipCounter: chips
    avatarView: avatar

    MouseArea { anchors.fill: parent; enabled: header.blocksInput }
    // It reaches up behind a notch.
    ExemptSafeArea {
        objectName: "HeaderGround"
        anchors { left: parent.left; right: parent.right }
        height: parent.height

        Plate { anchors { fill: parent; leftMargin: -4; rightMargin: -4; topMargin: -4 } color: "#050A28"; bottomColor: "#101B56"; shadow: 22 }
    }
    BarTrim { anchors.verticalCenter: parent.bottom }

    Item {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, 1240)

        OpenOverlayPageButton {
            objectName: "ProfileButton"
            x: 34
            y: 28
            width: 124
            height: 124
            type: Overlays.Profile

            PlayerAvatar { id: avatar; anchors.fill: parent; showName: false; usernameText: playerName }
        }
        CustomText {
            id: playerName
            objectName: "PlayerName"
            x: 194
            y: 14
            width: 560
            height: 56
            size: 36
            align: CustomText.Left
            autoReverseAlignment: false
            overflowMode: CustomText.Ellipsis
            color: Theme.goldLight
        }
        Row {
            x: 192
            y: 80
            spacing: 18

            CurrencyCounter {
                id: coins
                objectName: "Coins"
                width: 292
                height: 70
                pill.tailRoom: 70
                pill.mirrored: false
                AddButton { objectName: "ShopButton" }
            }
            CurrencyCounter {
                id: chips
                objectName: "Chips"
                width: 292
                height: 70
                icon: "common/chip"
                doesHaveCap: true
                pill.mirrored: false
            }
        }
        OpenOverlayPageButton {
            objectName: "LeagueButton"
            anchors { right: settings.left; rightMargin: 10; verticalCenter: settings.verticalCenter }
            width: 124
            height: 124
            type: Overlays.League

            Picture { objectName: "Emblem"; anchors.fill: parent; source: "leagues/league_" + Math.max(0, Math.min(6, header.leagueIndex)) }
        }
        IconButton {
            id: settings
            objectName: "HeaderSettingsButton"
            anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
            icon: "icons/menu"
            onClicked: header.settingsClicked()

            SettingExclamationMark { x: 72; y: -10; exclamationMark: dot; NoticeDot { id: dot; objectName: "Badge"; width: 48 } }
        }
        OpenPageButton {
            id: back
            objectName: "HeaderBackButton"
            anchors.fill: settings
            visible: false
            type: Pages.Home

            ButtonFace { tone: Theme.golden; radius: back.width / 2; icon: "icons/back"; iconMirrored: Theme.rtl }
        }
    }
}
