import QtQuick
import Kesharo.App
import Kesharo.Core
import Kesharo.Platform
import Kesharo.Ui

// The first screen: the logo over a city at dusk, while the client signs in.
IntroSceneInstaller {
    id: scene

    objectName: "Intro"
    anchors.fill: parent
    introViewController: view

    IntroSceneManager {}

    IntroLogoView {
        anchors.fill: parent
        logoRoot: logo
        breathingRoot: breathing
        background: landscape
        vignette: shade
        evenLights: even
        oddLights: odd

        Item {
            id: breathing
            anchors.fill: parent

            Item {
                id: landscape
                anchors { fill: parent; margins: -40 }

                Picture { anchors.fill: parent; source: "intro/sky"; fillMode: Picture.Stretch }
                Picture { anchors { top: parent.top; horizontalCenter: parent.horizontalCenter } source: "intro/stars" }
                Picture { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } source: "intro/city" }
            }
        }

        Picture { id: shade; anchors.fill: parent; source: "intro/vignette"; fillMode: Picture.Stretch }

        // The garland and its two strings of lights hang from the top, as wide as the screen at least.
        MinimumWidthFixer { objectName: "Garland"; source: "intro/garland" }
        MinimumWidthFixer { id: even; source: "intro/lights_0" }
        MinimumWidthFixer { id: odd; source: "intro/lights_1" }

        Item {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250 + (scene.height - 1920) * 0.5
            width: 860
            height: 660

            Picture { anchors.centerIn: parent; width: 1200; height: 1200; source: "common/rays"; opacity: 0.45 }
            CustomImage {
                objectName: "Logo"
                anchors.fill: parent
                source: "common/logo_en"
                languageImages: [{ languageCode: "fa", sprite: "common/logo_fa" }, { languageCode: "en", sprite: "common/logo_en" }]
            }
        }
    }

    IntroSceneViewController {
        id: view

        readonly property bool failed: error.text !== ""

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 900
        height: 400
        fillingBar: bar
        stateText: status
        errorText: error
        versionText: version
        retryButton: retry

        CustomText {
            id: status
            objectName: "State"
            anchors { bottom: bar.top; bottomMargin: Theme.gapSmall }
            width: parent.width
            height: 80
            size: Theme.textLarge
            outlineColor: Theme.nightDeep
        }

        TimedBar {
            id: bar
            objectName: "Progress"
            visible: !view.failed
            anchors { bottom: parent.bottom; bottomMargin: 150; horizontalCenter: parent.horizontalCenter }
            width: 780
            height: 60
            tone: Theme.golden

            Repeater {
                model: 2
                Picture {
                    required property int index
                    anchors.verticalCenter: parent.verticalCenter
                    x: index * bar.width - width / 2 + (index ? 22 : -22)
                    width: 96
                    height: 96
                    source: "common/medallion"
                }
            }
        }

        // The message stands above the button, with the same room over and under it inside the frame.
        Panel {
            id: errorPanel
            objectName: "ErrorPanel"
            visible: view.failed
            anchors { bottom: retry.top; bottomMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
            width: parent.width
            height: 320
            tone: Theme.dark

            CustomText {
                id: error
                objectName: "Error"
                anchors { fill: parent; margins: 56; bottomMargin: 56 + errorPanel.lip }
                wrap: true
                overflowMode: CustomText.Ellipsis
            }
        }

        GameButton {
            id: retry
            objectName: "Retry"
            anchors { bottom: parent.bottom; bottomMargin: 100; horizontalCenter: parent.horizontalCenter }
            width: 500
            key: "Scene/Intro/Retry"
            icon: "icons/refresh"
            tone: Theme.golden
        }

        CustomText {
            id: version
            objectName: "Version"
            anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            size: Theme.textTiny
            color: Theme.mist
        }
    }

    IntroCarpet {
        id: carpet

        // The share of the screen that the carpet still covers.
        property real hanging: 1

        objectName: "Carpet"
        anchors.fill: parent

        SequentialAnimation on hanging {
            NumberAnimation { to: -0.1; duration: 800; easing.type: Easing.InOutQuad }
            ScriptAction { script: carpet.hideCarpet() }
        }

        Item {
            width: parent.width
            height: Math.max(0, parent.height * carpet.hanging)
            clip: true

            Item {
                id: face

                // The ground stretches to any shape; the flowers and motifs on it keep their proportions.
                readonly property real insetX: width * 130 / 1080
                readonly property real insetY: height * 130 / 1920

                // A row of border flowers whose stems stand just outside the field's edge, centred on (`edgeX`, `edgeY`).
                // The flowers share one painting, as they are the same drawing at the same size.
                component Border: Item {
                    id: border

                    required property real length
                    required property real edgeX
                    required property real edgeY
                    readonly property int count: Math.max(1, Math.round(length / 100))

                    width: length
                    height: 100
                    x: edgeX - width / 2
                    y: edgeY - height / 2

                    Repeater {
                        model: border.count

                        Picture {
                            required property int index

                            x: index * border.length / border.count + (border.length / border.count - width) / 2
                            width: 100
                            height: 100
                            source: "intro/carpet_flower"
                        }
                    }
                }

                width: carpet.width
                height: carpet.height

                Picture { anchors.fill: parent; source: "intro/carpet_ground"; fillMode: Picture.Stretch }
                Border { length: face.width - 2 * face.insetX + 80; edgeX: face.width / 2; edgeY: face.insetY - 22 }
                Border {
                    length: face.width - 2 * face.insetX + 80
                    edgeX: face.width / 2
                    edgeY: face.height - face.insetY + 22
                    rotation: 180
                }
                Border {
                    length: face.height - 2 * face.insetY + 30
                    edgeX: face.insetX - 22
                    edgeY: face.height / 2
                    rotation: -90
                }
                Border {
                    length: face.height - 2 * face.insetY + 30
                    edgeX: face.width - face.insetX + 22
                    edgeY: face.height / 2
                    rotation: 90
                }
                Picture { anchors.centerIn: parent; width: 640; height: 1400; source: "intro/carpet_motifs" }
            }
        }
        Item {
            objectName: "CarpetRoll"
            y: parent.height * carpet.hanging - 50
            width: parent.width
            height: 200

            Picture { anchors.fill: parent; source: "intro/carpet_roll"; fillMode: Picture.Stretch }
            Row {
                id: rollFlowers

                // The flowers keep their spacing between the roll's gold bands, and their round shape, on any width.
                readonly property real span: parent.width * 770 / 1080
                readonly property int count: Math.max(1, Math.round(span / 110))

                x: (parent.width - span) / 2
                y: 30

                Repeater {
                    model: rollFlowers.count

                    Item {
                        width: rollFlowers.span / rollFlowers.count
                        height: 64

                        Picture { anchors.centerIn: parent; width: 64; height: 64; source: "intro/carpet_roll_flower" }
                    }
                }
            }
            Picture { width: parent.width; height: 130; source: "intro/carpet_roll_shade"; fillMode: Picture.Stretch }
        }
    }
}
