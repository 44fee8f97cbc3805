import QtQuick
import Kesharo.Shop
import Kesharo.Ui

RewardVideoAdButton {
    id: button
    objectName: "VideoButton"
    width: 170
    height: 196
    caption: face.label
    countBadge: count

    ShortcutFace { id: face; tone: button.interactable ? Theme.teal : Theme.muted; icon: "icons/video" }
    CountBadge { id: count; objectName: "VideosLeft"; x: button.width - width; y: 4 }
}
