import QtQuick
import Kesharo.Core
import Kesharo.Platform
import Kesharo.Ui

// Two tiled doors that close over a change of scene, sealed by the logo.
SceneTransitionHandler {
    id: cover

    property real closed: covering ? 1 : 0

    anchors.fill: parent

    Behavior on closed { NumberAnimation { duration: cover.animationTimer; easing.type: Easing.InOutCubic } }

    component Door: Item {
        property bool onRight

        x: (onRight ? width : 0) + (onRight ? 1 : -1) * (1 - cover.closed) * (width + 2)
        width: cover.width / 2
        height: cover.height

        Plate { anchors.fill: parent; anchors.margins: -1; color: Theme.night; bottomColor: Theme.nightDeep }
        Picture { anchors.fill: parent; source: "common/tile"; fillMode: Picture.Tile; tileSize: 180 }
        Plate {
            anchors { fill: parent; margins: 44 }
            radius: Theme.radius
            color: "transparent"
            borderWidth: 5
            borderColor: Qt.alpha(Theme.gold, 0.55)
        }
        Repeater {
            model: [0.15, 0.85]
            Picture {
                required property real modelData
                anchors.horizontalCenter: parent.horizontalCenter
                y: cover.height * modelData - height / 2
                width: 280
                height: 280
                source: "common/medallion"
            }
        }
        Rectangle { x: parent.onRight ? 0 : parent.width - width; width: 7; height: parent.height; color: Theme.gold }
    }

    Item {
        anchors.fill: parent
        objectName: "SceneCover"
        visible: cover.covering || cover.closed > 0

        MouseArea { anchors.fill: parent }
        Door { onRight: false }
        Door { onRight: true }
        CustomImage {
            anchors.centerIn: parent
            width: 688
            height: 528
            source: "common/logo_en"
            languageImages: [{ languageCode: "fa", sprite: "common/logo_fa" }, { languageCode: "en", sprite: "common/logo_en" }]
            opacity: Math.max(0, cover.closed * 2 - 1)
            scale: 0.6 + 0.4 * cover.closed
        }
    }
}
