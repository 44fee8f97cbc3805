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

            // Scaled, because a plate is painted anew at every size.
            Plate {
                y: 16
                width: parent.width
                height: 150
                radius: 20
                color: "#70020414"
                shadow: 24
                transform: Scale { yScale: prop.height / 150 }
            }
            Item {
                anchors.fill: parent
                clip: true

                // The pattern runs upwards over the roll as it turns.
                Picture {
                    y: -carpet.height * (0.1 + 0.7 * prop.progress)
                    width: carpet.width
                    height: carpet.height
                    source: carpet.source
                    fillMode: Picture.Stretch
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#B0020414" }
                        GradientStop { position: 0.3; color: "#50FFF8E7" }
                        GradientStop { position: 0.55; color: "#10020414" }
                        GradientStop { position: 1; color: "#D0020414" }
                    }
                }
            }
        }
    }
}
