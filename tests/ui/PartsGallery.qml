import QtQuick
import Kesharo.Core
import Kesharo.Ui

CommonUIBehaviour {
    anchors.fill: parent

    Backdrop {}
    Column {
        anchors.centerIn: parent
        width: 984
        spacing: 30

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; key: "Scene/Menu/Shop" }
        ButtonRow {
            Pill { icon: "common/coin"; text: "12,500" }
            Pill { icon: "common/chip"; text: "120 / 500"; width: 340 }
            Pill { icon: "icons/clock"; text: "01:35" }
        }
        ButtonRow {
            GameTab { key: "Scene/Menu/Shop"; selected: true; width: 306 }
            GameTab { key: "Scene/Menu/Home"; width: 306 }
            GameTab { key: "Scene/Menu/PlayWithFriends"; icon: "icons/friends"; width: 306 }
        }
        ButtonRow {
            GameButton { key: "Claim" }
            GameButton { text: "100"; icon: "common/coin"; tone: Theme.golden }
        }
        ButtonRow {
            GameButton { key: "No"; tone: Theme.red; width: 280 }
            GameButton { key: "Yes"; tone: Theme.blue; icon: "icons/check"; width: 280 }
            GameButton { key: "Ok"; interactable: false; width: 280 }
        }
        ButtonRow {
            IconButton { icon: "icons/settings"; NoticeDot { x: 74; y: -8; text: "3" } }
            SoundSwitch {}
            MusicSwitch {}
            StarBadge { text: "7" }
            StarBadge { icon: "common/crown"; tone: Theme.red }
            CloseMark {}
        }
        // An amount out of another stays one left-to-right run, as the game writes it.
        ProgressBar { width: parent.width; value: 0.6; text: "\u206660 / 100\u2069" }
        ListRow {
            highlighted: true

            PlayerAvatar { id: face; anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter } width: 112 }
            CustomText {
                anchors { left: face.right; right: score.left; margins: 28 }
                height: 154
                align: CustomText.Leading
                overflowMode: CustomText.Ellipsis
                text: Theme.rtl ? "نامی بسیار بلند که در این ردیف جا نمی‌شود" : "A name far too long for its row"
            }
            Pill { id: score; anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } icon: "common/trophy"; text: "+40" }
        }
        Panel {
            width: parent.width
            height: 450

            Column {
                anchors { fill: parent; margins: 60 }
                spacing: 20

                InputBox { width: parent.width; icon: "icons/search"; placeholderKey: "Scene/Menu/PlayWithFriends" }
                InputBox { width: parent.width; text: Theme.rtl ? "سارا ۱۲" : "Sara 12" }
                Divider { anchors.horizontalCenter: parent.horizontalCenter }
            }
        }
        ButtonRow {
            GoldText { text: Theme.rtl ? "بردید!" : "You won!"; size: Theme.textHuge }
            Spinner { width: 130 }
            LoadingDots { y: 40 }
        }
    }
}
