import QtQuick
import Kesharo.Ui
import Kesharo.Menu

SettingBurgerPopup {
    id: popup

    // Where the panel hangs from.
    property real below

    component Entry: GameButton { width: 440; height: 120; tone: Theme.blue }

    objectName: "SettingsMenu"
    anchors.fill: parent
    visible: false
    panel: board

    Rectangle { anchors.fill: parent; color: "#70050920" }
    CustomButton { objectName: "Outside"; anchors.fill: parent; pressedScale: 1; onClicked: popup.ClosePanel() }
    Panel {
        id: board
        x: (popup.width + Math.min(popup.width, 1240)) / 2 - width - 20
        y: popup.below - 14
        width: entries.width + 64
        height: entries.height + 64
        transformOrigin: Item.TopRight
        tone: Theme.dark
        ornate: false

        MouseArea { anchors.fill: parent }
        Column {
            id: entries
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Entry { objectName: "Settings"; key: "Scene/Menu/Setting"; icon: "icons/settings"; onClicked: popup.OpenSetting() }
            Entry {
                objectName: "News"
                key: "Scene/Menu/News"
                icon: "icons/news"
                onClicked: popup.OpenNews()

                NewsExclamationMark { x: 400; y: -10; exclamationMark: dot; NoticeDot { id: dot; objectName: "Badge" } }
            }
            Entry { objectName: "Support"; key: "Scene/Menu/Support"; icon: "icons/support"; onClicked: popup.OpenSupport() }
            Entry { objectName: "Tutorial"; key: "Scene/Menu/Tutorial"; icon: "icons/book"; onClicked: popup.OpenTutorial() }
            // Quick switches for the sound effects and the music, as in the settings.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                SoundSwitch {}
                MusicSwitch {}
            }
        }
    }
}
