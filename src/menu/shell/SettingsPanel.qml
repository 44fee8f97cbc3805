import QtQuick
import Kesharo.Ui
import Kesharo.Menu

// The board of the settings menu, which hangs from the header's settings button.
Panel {
    id: board

    required property SettingBurgerPopup menu

    component Entry: GameButton { width: 440; height: 120; tone: Theme.blue }

    x: (board.menu.width + Math.min(board.menu.width, 1240)) / 2 - width - 20
    y: board.menu.below - 14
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

        Entry { objectName: "Settings"; key: "Scene/Menu/Setting"; icon: "icons/settings"; onClicked: board.menu.OpenSetting() }
        Entry {
            objectName: "News"
            key: "Scene/Menu/News"
            icon: "icons/news"
            onClicked: board.menu.OpenNews()

            NewsExclamationMark { x: 400; y: -10; exclamationMark: dot; NoticeDot { id: dot; objectName: "Badge" } }
        }
        Entry { objectName: "Support"; key: "Scene/Menu/Support"; icon: "icons/support"; onClicked: board.menu.OpenSupport() }
        Entry { objectName: "Tutorial"; key: "Scene/Menu/Tutorial"; icon: "icons/book"; onClicked: board.menu.OpenTutorial() }
        // Quick switches for the sound effects and the music, as in the settings.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            SoundSwitch {}
            MusicSwitch {}
        }
    }
}
