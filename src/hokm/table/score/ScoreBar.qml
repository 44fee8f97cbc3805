import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

// Our score lies on the side where the language begins.
ScoreBoard {
    id: bar
    objectName: "ScoreBoard"

    component Team: Plate {
        id: team

        property bool onLeft
        property var tone
        property alias key: name.key
        readonly property alias score: score

        x: onLeft ? 0 : parent.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width / 2 - 10
        height: 108
        shape: Plate.Cartouche
        radius: 42
        color: tone.top
        bottomColor: tone.lip
        gloss: 0.25
        borderWidth: 5
        borderColor: Theme.goldLight
        borderBottomColor: Theme.goldDeep
        shadow: 14

        CustomText {
            id: name
            x: team.onLeft ? 34 : team.width - width - 34
            width: 136
            height: team.height
            size: 40
            outlineColor: team.tone.lip
        }
        Plate {
            x: team.onLeft ? 178 : team.width - width - 178
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 78
            radius: 22
            color: "#060B28"
            bottomColor: "#16256A"
            inset: 18
            borderWidth: 3
            borderColor: Qt.alpha(team.tone.rim, 0.7)

            GoldText {
                id: score
                objectName: "Score"
                anchors.fill: parent
                size: 60
                centerVerticallyByGlyphs: true
                onTextChanged: if (Number(text) > 0) pop.restart()

                NumberAnimation on scale { id: pop; running: false; from: 2; to: 1; duration: 500; easing.type: Easing.OutBack }
            }
        }
    }

    readonly property alias icon: trump

    // The guide pulses the bar to one and a half times its size, which must still fit the canvas.
    implicitWidth: 716
    implicitHeight: 184
    trumpIcon: trump
    ourScoreText: ours.score
    theirScoreText: theirs.score

    Team { id: ours; objectName: "Ours"; onLeft: !Theme.rtl; tone: Theme.emerald; key: "Scene/Game/Us" }
    Team { id: theirs; objectName: "Theirs"; onLeft: Theme.rtl; tone: Theme.red; key: "Scene/Game/Them" }
    Picture { anchors { fill: trump; margins: -70 } source: "common/glow"; visible: trump.visible }
    Picture {
        anchors.fill: trump
        source: "common/badge_night"

        GoldText { anchors { fill: parent; margins: 38 } key: "Scene/Game/Trump"; size: 40; opacity: 0.75 }
    }
    TrumpIcon {
        id: trump
        objectName: "Trump"
        anchors.centerIn: parent
        width: bar.height
        height: width
        visible: false
        border: border
        suitImage: suit

        Picture { id: border; anchors.fill: parent }
        Picture { id: suit; objectName: "TrumpSuit"; width: trump.width; height: width; detail: 1.5 }
        Item {
            anchors { fill: parent; margins: trump.width * 0.18 }
            z: 1
            clip: true

            ShineObject {
                width: parent.width * 0.55
                height: parent.height

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width * 0.7
                    height: parent.height * 1.6
                    rotation: 20
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#00FFFFFF" }
                        GradientStop { position: 0.5; color: "#A0FFFFFF" }
                        GradientStop { position: 1; color: "#00FFFFFF" }
                    }
                }
            }
        }
    }
}
