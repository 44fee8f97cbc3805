import QtQuick
import Kesharo.Platform
import Kesharo.Table

// The carpet, with the roll that lays it out. Set `source` for a table that has a carpet of its own.
TableAnimator {
    id: carpet
    objectName: "Carpet"

    property string source: roomCarpet

    implicitWidth: 900
    implicitHeight: 1080
    props: props

    Item {
        x: -60
        y: -60
        width: carpet.width + 120
        height: carpet.spread < 1 ? 60 + carpet.height * carpet.spread : carpet.height + 120
        visible: carpet.spread > 0
        clip: carpet.spread < 1

        Plate {
            x: 66
            y: 60 + carpet.height * 0.02
            width: carpet.width - 12
            height: carpet.height * 0.96
            radius: 14
            color: "#060B28"
            shadow: 44
        }
        Picture { x: 60; y: 60; width: carpet.width; height: carpet.height; source: carpet.source; fillMode: Picture.Stretch }
    }
    TemplateById {
        id: props
        anchors.fill: parent
        templatesWithId: ({
            table_0: roll, table_1: roll, table_2: roll, table_3: roll,
            table_4: roll, table_5: roll, table_6: roll, table_7: roll
        })
    }
    Component {
        id: roll

        PwfAnimatedProp {
            id: prop
            objectName: "CarpetRoll"
            visible: false
            y: carpet.height * progress - height / 2
            width: carpet.width
            height: 150 - 110 * progress
            opacity: Math.min(1, progress * 30, (1 - progress) * 30)

            // The carpet's pictures leave this much bare at either side.
            readonly property real sideMargin: width * 4 / 900

            // Its shadow falls below it, and no wider than the carpet.
            Rectangle {
                x: prop.sideMargin
                y: parent.height * 0.6
                width: parent.width - 2 * prop.sideMargin
                height: parent.height * 0.55
                gradient: Gradient {
                    GradientStop { position: 0; color: "#90020414" }
                    GradientStop { position: 1; color: "#00020414" }
                }
            }
            // The rolled carpet is solid: its outer turn is the carpet's far end, border and all, over the carpet's
            // own red, and the light and shade of a cylinder lie on top.
            Rectangle {
                anchors { fill: parent; leftMargin: prop.sideMargin; rightMargin: prop.sideMargin }
                radius: Math.min(10, height / 4)
                color: "#7A1626"
                clip: true

                // Drawn at the roll's full height and squeezed with it, because a picture is painted anew at every
                // size.
                Item {
                    x: -prop.sideMargin
                    width: carpet.width
                    height: 150
                    transform: Scale { yScale: prop.height / 150 }

                    Picture {
                        // The share of the carpet's height that its far border takes.
                        readonly property real band: 0.13

                        y: parent.height - height
                        width: carpet.width
                        height: parent.height / band
                        source: carpet.source
                        fillMode: Picture.Stretch
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#C0020414" }
                        GradientStop { position: 0.3; color: "#38FFF8E7" }
                        GradientStop { position: 0.55; color: "#00020414" }
                        GradientStop { position: 1; color: "#E0020414" }
                    }
                }
            }
        }
    }
}
