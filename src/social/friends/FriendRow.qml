import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

PwfFriendItemInList {
    id: row
    objectName: "Friend"
    height: 180
    avatarView: face.avatar
    trophyText: face.trophyText
    toggle: tap

    FriendFace {
        id: face
        tone: row.selected ? Theme.emerald : Theme.blue
        highlighted: row.selected
        tail: Plate {
            objectName: "Toggle"
            visible: row.selectable
            width: 84
            height: 84
            radius: 24
            color: row.selected ? Theme.golden.top : Theme.nightDeep
            bottomColor: row.selected ? Theme.golden.bottom : Theme.night
            borderWidth: 5
            borderColor: Theme.goldLight
            borderBottomColor: Theme.goldDeep
            scale: tap.pressed ? 0.88 : 1

            Picture { objectName: "Mark"; anchors { fill: parent; margins: 14 } visible: row.selected; source: "icons/check"; color: Theme.golden.text }
        }
    }
    CustomButton { id: tap; anchors.fill: parent; visible: row.selectable }
}
