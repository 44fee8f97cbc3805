import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The item is the round picture; the frame reaches a little past it and the name hangs below it.
AvatarView {
    id: view

    property bool showName: true
    property bool showLevel: false
    property real nameWidth: Math.max(230, width * 1.3)

    implicitWidth: 180
    implicitHeight: width
    avatarImage: portrait
    avatarFrameHandler: frame
    usernameText: name.label
    levelText: level.label

    Plate {
        anchors { fill: parent; margins: -Math.max(4, view.width * 0.035) }
        radius: width / 2
        color: Theme.goldLight
        bottomColor: Theme.goldDeep
        shadow: 10
    }
    CustomImage { id: portrait; anchors.fill: parent; source: "avatars/default" }
    AvatarFrameHandler { id: frame; anchors { fill: parent; margins: -view.width * 0.125 } visible: false }
    StarBadge {
        id: level

        visible: view.showLevel && text !== ""
        x: -view.width * 0.14
        y: -view.width * 0.1
        width: Math.max(64, view.width * 0.42)
    }
    Pill {
        id: name

        visible: view.showName && text !== ""
        x: (view.width - width) / 2
        y: view.height * 1.1
        width: view.nameWidth
        height: Math.max(58, view.width * 0.27)
        borderColor: Theme.goldLight
        borderBottomColor: Theme.goldDeep
        label.size: Math.round(height * 0.56)
        label.overflowMode: CustomText.Ellipsis
    }
}
