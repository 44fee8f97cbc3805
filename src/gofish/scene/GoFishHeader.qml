import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.GoFish

// The top of the table: the way out on one side, the game's sign on the other.
Mirrored {
    height: 190

    IconButton {
        id: leave

        objectName: "Leave"
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        width: Theme.touch
        tone: Theme.red
        icon: "icons/exit"
    }
    LeaveGameButtonHandler { leaveButton: leave }

    Picture {
        anchors { right: parent.right; rightMargin: Theme.gap; top: parent.top }
        width: 300
        height: 190
        source: "gofish/sign"

        GoldText { x: 34; y: 84; width: 232; height: 76; key: "GoFish/Title"; size: Theme.textLarge }
    }
}
