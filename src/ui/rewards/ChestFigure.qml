import QtQuick
import Kesharo.Platform
import Kesharo.Ui

ChestView {
    id: chest

    readonly property bool opened: animation.startsWith("open")

    implicitWidth: 520
    implicitHeight: width

    GlowAnimation {
        anchors { fill: parent; margins: -chest.width * 0.25 }
        visible: chest.opened

        Picture { anchors.fill: parent; source: "common/glow"; color: Theme.gold }
    }
    Picture {
        id: body

        width: chest.width
        height: chest.height
        source: "shop/chest_" + chest.skin.slice(-1) + (chest.opened ? "_open" : "_closed")
        transformOrigin: Item.Bottom
        transform: Scale { id: squash; origin { x: body.width / 2; y: body.height } xScale: 2 - yScale }
    }
    SequentialAnimation {
        running: chest.visible && chest.animation === "jump"
        loops: Animation.Infinite
        onStopped: { body.y = 0; body.rotation = 0; squash.yScale = 1 }

        NumberAnimation { target: squash; property: "yScale"; to: 0.88; duration: 140 }
        ParallelAnimation {
            NumberAnimation { target: squash; property: "yScale"; to: 1.06; duration: 220 }
            NumberAnimation { target: body; property: "y"; to: -chest.height * 0.16; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { target: body; property: "rotation"; to: -5; duration: 220 }
        }
        ParallelAnimation {
            NumberAnimation { target: squash; property: "yScale"; to: 1; duration: 420 }
            NumberAnimation { target: body; property: "y"; to: 0; duration: 420; easing.type: Easing.OutBounce }
            NumberAnimation { target: body; property: "rotation"; to: 0; duration: 420; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 900 }
    }
    NumberAnimation {
        running: chest.animation === "open"
        alwaysRunToEnd: true
        target: squash
        property: "yScale"
        from: 0.75
        to: 1
        duration: 580
        easing.type: Easing.OutElastic
    }
}
