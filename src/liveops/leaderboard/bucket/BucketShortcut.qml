import QtQuick
import Kesharo.Ui
import Kesharo.LiveOps

LocalLeaderboardHandler {
    id: button
    objectName: "BucketButton"
    width: 170
    height: 196
    type: Overlays.LocalLeaderBoard
    text: timerText

    ShortcutFace { tone: Theme.emerald; icon: "boards/cup" }
    NoticeDot { x: parent.width - width - 6; y: 6; visible: button.hasEnded }
}
